#!/usr/bin/env bash
# Builds the libraries the game links in the browser from Debian's source packages, with
# Debian's emscripten, into a prefix named after this recipe's hash. A finished library leaves a
# stamp, so a run that stopped half way goes on where it stopped. Prints the prefix.
#   scripts/web/deps.sh CACHE_DIR JOBS
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cache=$1
jobs=$2
recipe=$(cat "$0" "$here"/patches/*.patch | sha256sum | cut -c1-16)
prefix=$cache/$recipe
sources=$cache/sources
work=$prefix/build
log=$prefix/build.log
mkdir -p "$prefix/lib" "$prefix/include" "$sources" "$work"
export NODE_PATH=/usr/share/nodejs
# emconfigure replaces PKG_CONFIG_LIBDIR, and takes this one instead.
export PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig EM_PKG_CONFIG_PATH=$prefix/lib/pkgconfig
unset PKG_CONFIG_PATH
cflags="-O2"

packages=(libsdl2 libsdl2-ttf libsdl2-mixer libsdl2-image cairo pixman freetype libpng1.6 zlib sqlite3 libsodium)

# apt-get source needs a deb-src line for the mirror the machine already uses.
fetch_sources() {
    local missing=()
    for p in "${packages[@]}"; do
        compgen -G "$sources/${p}_*.orig.tar.*" >/dev/null || missing+=("$p")
    done
    ((${#missing[@]})) || return 0
    (cd "$sources" && apt-get source --download-only "${missing[@]}") || true
    for p in "${missing[@]}"; do
        if ! compgen -G "$sources/${p}_*.orig.tar.*" >/dev/null; then
            echo "web: cannot fetch the Debian source package $p (is there a deb-src entry?)" >&2
            exit 1
        fi
    done
}

# Unpacks a package's upstream tarball afresh; prints the folder.
unpack() {
    local tarball
    tarball=$(compgen -G "$sources/${1}_*.orig.tar.*" | grep -v -e '-ft2d' -e '-www' | head -1)
    local top
    top=$(tar tf "$tarball" | head -1 | cut -d/ -f1)
    rm -rf "${work:?}/$top"
    tar xf "$tarball" -C "$work"
    echo "$work/$top"
}

cmake_build() {
    local src=$1
    shift
    emcmake cmake -S "$src" -B "$src/out" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
        -DCMAKE_PREFIX_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@"
    cmake --build "$src/out" -j "$jobs"
    cmake --install "$src/out"
}

# Compiles the given C files (flags in $EXTRA) into one static library, jobs at a time.
archive() {
    local name=$1 src=$2
    shift 2
    mkdir -p "$src/objs"
    local objects=()
    for c in "$@"; do
        objects+=("$src/objs/$(basename "$c" .c).o")
    done
    printf '%s\n' "$@" | xargs -P "$jobs" -I{} \
        sh -c 'emcc '"$cflags $EXTRA"' -c "$1" -o "$2/objs/$(basename "$1" .c).o"' _ {} "$src"
    rm -f "$prefix/lib/$name.a"
    emar rcs "$prefix/lib/$name.a" "${objects[@]}"
}

build_zlib() {
    local src
    src=$(unpack zlib)
    EXTRA="-DHAVE_UNISTD_H" archive libz "$src" "$src"/{adler32,compress,crc32,deflate,gzclose,gzlib,gzread,gzwrite,infback,inffast,inflate,inftrees,trees,uncompr,zutil}.c
    cp "$src"/zlib.h "$src"/zconf.h "$prefix/include/"
    write_pc zlib "-lz" ""
}

build_libpng() {
    local src
    src=$(unpack libpng1.6)
    cmake_build "$src" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
        -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include" -DM_LIBRARY=""
}

build_freetype() {
    local src
    src=$(unpack freetype)
    cmake_build "$src" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_BZIP2=ON \
        -DFT_DISABLE_PNG=ON -DFT_REQUIRE_ZLIB=ON -DZLIB_LIBRARY="$prefix/lib/libz.a" \
        -DZLIB_INCLUDE_DIR="$prefix/include"
}

build_sdl2() {
    local src
    src=$(unpack libsdl2)
    cmake_build "$src" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF
}

# One C file over FreeType; no HarfBuzz (the game shapes no complex scripts).
build_sdl2_ttf() {
    local src
    src=$(unpack libsdl2-ttf)
    EXTRA="-I$prefix/include/SDL2 -I$prefix/include/freetype2" archive libSDL2_ttf "$src" "$src/SDL_ttf.c"
    cp "$src/SDL_ttf.h" "$prefix/include/SDL2/"
    write_pc SDL2_ttf "-lSDL2_ttf -lfreetype" "-I\${prefix}/include/SDL2"
}

# WAV only: the game's sounds are WAV bytes.
build_sdl2_mixer() {
    local src
    src=$(unpack libsdl2-mixer)
    EXTRA="-I$prefix/include/SDL2 -I$src/src -I$src/src/codecs -I$src/include -DMUSIC_WAV" \
        archive libSDL2_mixer "$src" "$src"/src/{mixer,music,utils,effect_position,effects_internal,effect_stereoreverse}.c \
        "$src"/src/codecs/{music_wav,load_aiff,load_voc,mp3utils}.c
    cp "$src/include/SDL_mixer.h" "$prefix/include/SDL2/"
    write_pc SDL2_mixer "-lSDL2_mixer" "-I\${prefix}/include/SDL2"
}

# PNG only, through libpng: the game writes its screenshots with it.
build_sdl2_image() {
    local src
    src=$(unpack libsdl2-image)
    EXTRA="-I$prefix/include/SDL2 -I$prefix/include -DLOAD_PNG -DSDL_IMAGE_SAVE_PNG=1" \
        archive libSDL2_image "$src" "$src"/IMG*.c
    cp "$src/SDL_image.h" "$prefix/include/SDL2/"
    write_pc SDL2_image "-lSDL2_image -lpng16 -lz" "-I\${prefix}/include/SDL2"
}

# Header only: Debian's own copy, with its CMake package.
build_json() {
    cp -r /usr/include/nlohmann "$prefix/include/"
    mkdir -p "$prefix/share/cmake"
    cp -r /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"
}

# No SIMD: wasm has none of pixman's assembly paths.
build_pixman() {
    local src
    src=$(unpack pixman)
    (cd "$src" && emconfigure ./configure --prefix="$prefix" --host=wasm32-unknown-emscripten \
        --disable-shared --enable-static --disable-openmp --disable-loongson-mmi --disable-mmx \
        --disable-sse2 --disable-ssse3 --disable-vmx --disable-arm-simd --disable-arm-neon \
        --disable-arm-iwmmxt --disable-mips-dspr2 --disable-gtk --disable-libpng \
        CFLAGS="$cflags" && emmake make -j "$jobs" -C pixman install)
    install -m 644 "$src/pixman-1.pc" "$prefix/lib/pkgconfig/"
}

# Image surfaces and PNG only; text falls back on cairo's own built-in font.
build_cairo() {
    local src
    src=$(unpack cairo)
    (cd "$src" && patch -p1 <"$here/patches/cairo-wasm-calls.patch")
    cp /usr/share/misc/config.sub /usr/share/misc/config.guess "$src/build/"
    (cd "$src" && ax_cv_c_float_words_bigendian=no emconfigure ./configure --prefix="$prefix" \
        --host=wasm32-unknown-emscripten --disable-shared --enable-static --disable-xlib \
        --disable-xcb --disable-ft --disable-fc --disable-gobject --disable-interpreter \
        --disable-trace --disable-script --disable-ps --disable-pdf --disable-svg --enable-png \
        --disable-valgrind --disable-full-testing --without-x --disable-egl --disable-glesv2 \
        --disable-gl CFLAGS="$cflags -DCAIRO_NO_MUTEX=1" &&
        emmake make -j "$jobs" -C src install)
}

build_sodium() {
    local src
    src=$(unpack libsodium)
    (cd "$src" && ./autogen.sh -s && emconfigure ./configure --prefix="$prefix" --host=wasm32-unknown-emscripten \
        --disable-shared --enable-static --disable-asm --without-pthreads --disable-ssp \
        --disable-dependency-tracking CFLAGS="$cflags" &&
        emmake make -j "$jobs" -C src install)
    write_pc libsodium "-lsodium" ""
}

# The amalgamation is generated with the host's tclsh; no WAL, which wants shared memory.
build_sqlite() {
    local src
    src=$(unpack sqlite3)
    mkdir -p "$src/host"
    (cd "$src/host" && ../configure --disable-tcl >/dev/null && make -j "$jobs" sqlite3.c)
    EXTRA="-DSQLITE_OMIT_WAL -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION" \
        archive libsqlite3 "$src" "$src/host/sqlite3.c"
    cp "$src/host/sqlite3.h" "$prefix/include/"
    write_pc sqlite3 "-lsqlite3" ""
}

# A pkg-config file for a library built without its own build system.
write_pc() {
    mkdir -p "$prefix/lib/pkgconfig"
    cat >"$prefix/lib/pkgconfig/$1.pc" <<EOF
prefix=$prefix
Name: $1
Description: $1 for the web
Version: 0
Libs: -L\${prefix}/lib $2
Cflags: -I\${prefix}/include $3
EOF
}

step() {
    local name=$1
    [[ -e "$prefix/stamps/$name" ]] && return 0
    printf 'web: building %s ... ' "$name" >&2
    local started=$SECONDS status
    # A subshell of its own, so that -e stops the recipe at its first failing command.
    set +e
    (
        set -e
        "build_$name"
    ) >>"$log" 2>&1
    status=$?
    set -e
    if ((status == 0)); then
        mkdir -p "$prefix/stamps"
        touch "$prefix/stamps/$name"
        echo "done in $((SECONDS - started)) s" >&2
    else
        echo "failed; the end of $log:" >&2
        tail -n 30 "$log" >&2
        exit 1
    fi
}

fetch_sources >>"$log" 2>&1 || {
    tail -n 20 "$log" >&2
    exit 1
}
for lib in zlib libpng freetype sdl2 sdl2_ttf sdl2_mixer sdl2_image json pixman cairo sodium sqlite; do
    step "$lib"
done
# Everything here links statically, so each library's private needs are plain needs.
sed -i -e 's/^Requires.private:/Requires:/' -e 's/^Libs.private:\(.*\)/Libs.extra:\1/' \
    "$prefix"/lib/pkgconfig/*.pc
for pc in "$prefix"/lib/pkgconfig/*.pc; do
    extra=$(sed -n 's/^Libs.extra://p' "$pc")
    if [[ -n $extra ]]; then
        sed -i -e '/^Libs.extra:/d' -e "s|^Libs:\(.*\)|Libs:\1 $extra|" "$pc"
    fi
done
rm -rf "$work"  # the unpacked sources: the libraries and headers are all that is used
echo "$prefix"
