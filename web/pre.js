// Set up before the game's program starts: its folders, its saves kept in IndexedDB, its command
// line from the page's address, sound after the first touch, and hooks the page test reads.

// The page's address carries the command line, one ?arg= per argument (the test runs scripted
// plays so); without any the game opens as on the desktop.
Module['arguments'] = new URLSearchParams(location.search).getAll('arg');

Module['output'] = [];
Module['print'] = function(text) {
  Module['output'].push(text);
  console.log(text);
};
Module['printErr'] = function(text) {
  Module['output'].push(text);
  console.warn(text);
};
Module['onExit'] = function(code) {
  Module['exitCode'] = code;
};

// The save folder lives in memory while the page runs; IndexedDB keeps it between visits.
Module['preRun'] = (Module['preRun'] || []).concat(function() {
  ENV['LANTARO_DATA'] = '/data';
  // The canvas, for --screenshot too: the page test compares what a player sees.
  ENV['SDL_VIDEODRIVER'] = 'emscripten';
  ENV['XDG_DATA_HOME'] = '/save';
  FS.mkdir('/save');
  FS.mount(IDBFS, {}, '/save');
  addRunDependency('saves');
  FS.syncfs(true, function(error) {
    if (error) {
      console.warn('Saves: IndexedDB cannot be read (' + error + '); playing without them');
    }
    removeRunDependency('saves');
  });
});

// Called after each save: one IndexedDB write at a time, and a save made while one is on its
// way is written right after it.
var savesWriting = false;
var savesWaiting = false;
Module['keepSaves'] = function() {
  if (savesWriting) {
    savesWaiting = true;
    return;
  }
  savesWriting = true;
  FS.syncfs(false, function(error) {
    savesWriting = false;
    if (error) {
      console.error('Saves: IndexedDB cannot be written (' + error + ')');
    }
    if (savesWaiting) {
      savesWaiting = false;
      Module['keepSaves']();
    }
  });
};
Module['savesKept'] = function() {
  return !savesWriting && !savesWaiting;
};

// A file of the page's file system as base64 (the test reads screenshots so).
Module['fileBase64'] = function(path) {
  var bytes = FS.readFile(path);
  var text = '';
  for (var i = 0; i < bytes.length; i += 0x8000) {
    text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
  }
  return btoa(text);
};

// Browsers start a page's audio suspended until the player touches it; SDL asks for this.
function autoResumeAudioContext(context) {
  var events = ['touchend', 'mousedown', 'keydown'];
  function resume() {
    context.resume();
    if (context.state === 'running') {
      events.forEach(function(name) {
        document.removeEventListener(name, resume);
      });
    }
  }
  events.forEach(function(name) {
    document.addEventListener(name, resume);
  });
}

// When the first game frame was done (milliseconds since the page was asked for), and the
// time each frame's work took.
Module['frameTimes'] = [];
Module['onGameFrame'] = function(milliseconds) {
  if (Module['firstFrameAt'] === undefined) {
    Module['firstFrameAt'] = performance.now();
  }
  Module['frameTimes'].push(milliseconds);
};
