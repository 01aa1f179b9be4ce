#pragma once

namespace lantaro {

class Templates;

// The reveal's squid, "Prefabs/MapRevealEnemies/Squid": its body with the appear, swim and off
// clips and their events, and `inkBlobs` ink blobs in its mouth.
void RegisterSquidTemplate(Templates& templates, int inkBlobs);

}  // namespace lantaro
