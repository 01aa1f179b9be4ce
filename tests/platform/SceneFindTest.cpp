// Looking objects up by name, child path and tag.
#include "TestComponents.h"

namespace lantaro::test {
namespace {

// The members are initialised in order of declaration, after the base has built the world: the
// scene first, then each parent before its child. Two objects share the name "Cell", one nested
// and one a root, and the nested one is created first.
struct SceneFindTest : WorldTest {
    Scene& scene = world.scene();
    GameObject& board = scene.CreateObject("Board");
    GameObject& row = scene.CreateObject("Row", &board);
    GameObject& cell = scene.CreateObject("Cell", &row);
    GameObject& otherCell = scene.CreateObject("Cell");
};

TEST_F(SceneFindTest, FindsByNameInCreationOrderAndByPathFromARoot) {
    EXPECT_EQ(scene.Find("Board"), &board);
    // A bare name matches at any depth, and the older of the two cells wins.
    EXPECT_EQ(scene.Find("Cell"), &cell);
    EXPECT_EQ(scene.Find("Board/Row/Cell"), &cell);
    EXPECT_EQ(scene.Find("Board/Row"), &row);
    // An object's own Find starts below that object, so its name is not part of the path.
    EXPECT_EQ(board.Find("Row/Cell"), &cell);
    EXPECT_EQ(row.Find("Cell"), &cell);
    // A path starts at a root object.
    EXPECT_EQ(scene.Find("Row/Cell"), nullptr);
    // Each step must be a direct child; Row cannot be left out.
    EXPECT_EQ(scene.Find("Board/Cell"), nullptr);
    EXPECT_EQ(scene.Find("Nothing"), nullptr);
}

TEST_F(SceneFindTest, FindsAPopupsLabelByItsChildPath) {
    GameObject& shop = scene.CreateObject("LiveShop");
    GameObject& image = scene.CreateObject("Image", &shop);
    GameObject& buttons = scene.CreateObject("Buttons", &image);
    scene.CreateObject("Price", &image);  // a namesake higher up is not the one meant
    GameObject& buy = scene.CreateObject("BuyLife", &buttons);
    GameObject& price = scene.CreateObject("Price", &buy);
    EXPECT_EQ(shop.Find("Image/Buttons/BuyLife/Price"), &price);
    EXPECT_EQ(scene.Find("LiveShop/Image/Buttons/BuyLife/Price"), &price);
    EXPECT_EQ(buy.Find("Price"), &price);
    // Price exists under Image and under BuyLife but not directly under Buttons, and the lookup
    // does not search deeper for it.
    EXPECT_EQ(shop.Find("Image/Buttons/Price"), nullptr);
    EXPECT_EQ(shop.Find("Image/Buttons/BuyLife/Price/"), &price);  // a trailing slash is no step
}

TEST_F(SceneFindTest, InactiveObjectsAreNotFound) {
    cell.SetActive(false);
    // An inactive match is passed over and the search goes on to the next object of that name.
    EXPECT_EQ(scene.Find("Cell"), &otherCell);
    EXPECT_EQ(scene.Find("Board/Row/Cell"), nullptr);
    // Below an inactive parent nothing is active either.
    cell.SetActive(true);
    row.SetActive(false);
    // The cell's own flag is on again here, so it is the inactive row that hides it.
    EXPECT_EQ(scene.Find("Board/Row/Cell"), nullptr);
    EXPECT_EQ(scene.Find("Row"), nullptr);
    // An object's own child lookup still sees inactive children.
    EXPECT_EQ(board.Find("Row/Cell"), &cell);
}

TEST_F(SceneFindTest, FindsActiveObjectsByTag) {
    cell.SetTag("Piece");
    otherCell.SetTag("Piece");
    EXPECT_EQ(scene.FindWithTag("Piece"), &cell);
    EXPECT_EQ(scene.FindGameObjectsWithTag("Piece"), (std::vector<GameObject*>{&cell, &otherCell}));
    // This hides the tagged cell two levels below; the other cell is a root and is still found.
    board.SetActive(false);
    EXPECT_EQ(scene.FindWithTag("Piece"), &otherCell);
    EXPECT_EQ(scene.FindGameObjectsWithTag("Piece"), std::vector<GameObject*>{&otherCell});
    EXPECT_EQ(scene.FindWithTag("Missing"), nullptr);
}

TEST_F(SceneFindTest, AnyWithTagStopsAtTheFirstYesAndSkipsInactiveObjects) {
    cell.SetTag("Piece");
    otherCell.SetTag("Piece");
    std::vector<GameObject*> visited;
    // Starts a fresh list and says yes at `stop`. With nullptr no object matches, so the walk
    // visits each active tagged object and the result is false.
    const auto visitUntil = [&](const GameObject* stop) {
        visited.clear();
        return scene.AnyWithTag("Piece", [&](GameObject& object) {
            visited.push_back(&object);
            return &object == stop;
        });
    };
    EXPECT_TRUE(visitUntil(&cell));
    EXPECT_EQ(visited, std::vector<GameObject*>{&cell});
    EXPECT_FALSE(visitUntil(nullptr));
    EXPECT_EQ(visited, (std::vector<GameObject*>{&cell, &otherCell}));
    board.SetActive(false);
    // The cell is inactive and never visited, so the walk passes otherCell without a yes.
    EXPECT_FALSE(visitUntil(&cell));
    EXPECT_EQ(visited, std::vector<GameObject*>{&otherCell});
    // The callback would accept anything, so false means it was not called.
    EXPECT_FALSE(scene.AnyWithTag("Missing", [](GameObject&) { return true; }));
}

TEST_F(SceneFindTest, DestroyedObjectsAreNotFound) {
    scene.Destroy(otherCell);
    EXPECT_EQ(scene.Find("Board/Row/Cell"), &cell);
    // Takes the row and cell below the board with it at once. The fixture's references to all
    // three dangle from here on.
    scene.DestroyImmediate(board);
    EXPECT_EQ(scene.Find("Cell"), &otherCell);  // a deferred destroy has not happened yet
    runner.RunFrames(1);
    EXPECT_EQ(scene.Find("Cell"), nullptr);
    EXPECT_EQ(scene.Find("Board/Row/Cell"), nullptr);
}

}  // namespace
}  // namespace lantaro::test
