#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Screen.h"

namespace lantaro {

class GameObject;

// While the screen lies down wide enough (`FitLandscape`) the level's panel stands left of the
// board and the boost bar right of it, each turned from a row into a column: the panel's
// columns stacked on a tall plate, the boost buttons one above the other. Turned back, both
// return to their portrait places.
class LandscapeLayout : public Component {
  public:
    Handle<GameObject> panel;
    Handle<GameObject> boostBar;
    std::string tallPanelPicture;
    Vec2 tallPanelSize;
    float panelStep = 1;  // how far apart the stacked columns stand, against their row spacing

  protected:
    void LateUpdate() override;
    // Laid out for the screen as it stands.
    bool Idle() const override;

  private:
    struct Place {
        Vec3 position;
        Vec3 scale;
    };
    // A row of children and how it stood in portrait.
    struct Row {
        Handle<GameObject> object;
        Place portrait;
        std::vector<std::pair<Handle<GameObject>, Vec3>> children;
    };
    static std::optional<Row> Remember(const Handle<GameObject>& object);
    static void Lay(const Row& row, bool column, Vec3 position, float scale, float step);
    void ShowPanelPicture(bool tall);

    std::optional<Screen> laidOut_;
    std::optional<Row> panelRow_;
    std::optional<Row> barRow_;
    std::string widePanelPicture_;
    Vec2 widePanelSize_;
};

}  // namespace lantaro
