#pragma once

namespace lantaro {

class World;

// Adds the menus to the world's state report: "menus" (the open popups, the topmost first),
// "settings" (sound, music, terms accepted, rated), "openedUrls" (the web pages opened in the
// browser, in order) and "outbox" (the feedback messages written in this run).
void ReportMenus(World& world);

}  // namespace lantaro
