#include "art/ArtBook.h"

#include "art/BoardPainter.h"
#include "art/BoostPainter.h"
#include "art/CairoImage.h"
#include "art/EconomyPainter.h"
#include "art/EffectPainter.h"
#include "art/FriendPicturePainter.h"
#include "art/HudPainter.h"
#include "art/MapBuildingPainter.h"
#include "art/MapLandscapePainter.h"
#include "art/MapNodePainter.h"
#include "art/PiecePainter.h"
#include "art/SquidPainter.h"
#include "art/WidgetPainter.h"
#include "platform/Log.h"
#include "platform/PictureAlbum.h"

namespace lantaro {

using namespace art;

namespace {

PixelImage DrawPortrait(const PixelImage& picture, int width, int height) {
    cairo_surface_t* source = ToSurface(picture);
    PixelImage drawn = Render(width, height, [&](cairo_t* cr) {
        cairo_translate(cr, width / 2.0, height / 2.0);
        cairo_scale(cr, width, height);
        PaintPortrait(cr, source);
    });
    cairo_surface_destroy(source);
    return drawn;
}

constexpr Vec2 kSquareSize{1.2f, 1.2f};
// Pieces are painted for a 1.1-unit picture; they stand at about 0.6 scale while they
// breathe, so the picture is enlarged to fill most of a square.
constexpr float kPieceZoom = 1.6f;
constexpr Vec2 kPieceSize{1.1f * kPieceZoom, 1.1f * kPieceZoom};

// A piece painter drawn at the enlarged size.
std::function<void(cairo_t*)> Zoomed(std::function<void(cairo_t*)> paint) {
    return [paint = std::move(paint)](cairo_t* cr) {
        cairo_scale(cr, kPieceZoom, kPieceZoom);
        paint(cr);
    };
}
// One map area's landscape: wider than any phone's view, as tall as an area of twenty levels.
constexpr Vec2 kMapAreaSize{8.4f, 30};
constexpr float kFrameReach = static_cast<float>(kSquare + 2 * kFrameWidth);

}  // namespace

ArtBook::ArtBook(std::filesystem::path overrides, Log& log)
    : overrides_(std::move(overrides)), log_(log) {
    Add("square", kSquareSize, [](cairo_t* cr) { PaintSquare(cr, false); });
    Add("square_dark", kSquareSize, [](cairo_t* cr) { PaintSquare(cr, true); });
    Add("block", kSquareSize, [](cairo_t* cr) { PaintBlock(cr, false); });
    Add("block_double", kSquareSize, [](cairo_t* cr) { PaintBlock(cr, true); });
    Add("wire", kSquareSize, PaintWire);
    Add("solid", kSquareSize, PaintSolid);
    Add("undestroyable", kSquareSize, PaintUndestroyable);
    Add("thriving", kSquareSize, PaintThriving);
    const Vec2 strip{static_cast<float>(2 * (kFrameWidth + 0.175)), 1.22f};
    Add("outline_straight_a", strip, [](cairo_t* cr) { PaintOutlineStraight(cr, false); });
    Add("outline_straight_b", strip, [](cairo_t* cr) { PaintOutlineStraight(cr, true); });
    Add("outline_inner_corner", {kFrameReach, kFrameReach}, PaintOutlineInnerCorner);
    Add("outline_outer_corner", {kFrameReach, kFrameReach}, PaintOutlineOuterCorner);
    Add("arrow_ingredients", {0.8f, 0.8f}, PaintIngredientArrow);
    Add("selection", kSquareSize, PaintSelectionRing);
    for (int color = 0; color < 6; ++color) {
        const std::string name = "item_" + std::to_string(color);
        const auto piece = [color](PieceForm form) {
            return Zoomed([color, form](cairo_t* cr) { PaintPiece(cr, color, form); });
        };
        Add(name, kPieceSize, piece(PieceForm::Plain));
        Add(name + "_striped_h", kPieceSize, piece(PieceForm::StripedHorizontal));
        Add(name + "_striped_v", kPieceSize, piece(PieceForm::StripedVertical));
        Add(name + "_package", kPieceSize, piece(PieceForm::Package));
    }
    Add("bomb", kPieceSize, Zoomed(PaintColorBomb));
    Add("ingredient_1", kPieceSize, Zoomed([](cairo_t* cr) { PaintIngredient(cr, 1); }));
    Add("ingredient_2", kPieceSize, Zoomed([](cairo_t* cr) { PaintIngredient(cr, 2); }));
    Add("BombVFX", {1.2f, 1.2f}, PaintExplosion);
    Add("StripesVFX", {1.2f, 0.5f}, PaintStripeFlash);
    Add("KnitballVFX", {1.1f, 1.1f}, PaintSparkle);
    // A badge on a piece, zoomed as the pieces are so that its "+5" reads at phone size.
    Add("time_bonus", kPieceSize, Zoomed(PaintTimeBonus));
    // Interface pictures: their sizes give the proportions of their places on the canvas.
    Add("hud_panel", {7.0f, 2.1f}, [](cairo_t* cr) { PaintHudPanel(cr, 7.0, 2.1); });
    Add("hud_panel_tall", {3.2f, 6.2f}, [](cairo_t* cr) { PaintHudPanel(cr, 3.2, 6.2); });
    Add("bar_track", {2.6f, 0.3f}, [](cairo_t* cr) { PaintBarTrack(cr, 2.6, 0.3); });
    Add("bar_fill", {2.6f, 0.3f}, [](cairo_t* cr) { PaintBarFill(cr, 2.6, 0.3); });
    // A text entry box: the bar's groove, tall enough for a line of text.
    Add("text_field", {4.8f, 0.9f}, [](cairo_t* cr) { PaintBarTrack(cr, 4.8, 0.9); });
    Add("star_marker", {1, 1}, [](cairo_t* cr) { PaintStarMarker(cr, false); });
    Add("star_lit", {1, 1}, [](cairo_t* cr) { PaintStarMarker(cr, true); });
    Add("heart", {1, 1}, [](cairo_t* cr) { PaintHeart(cr, true); });
    Add("heart_empty", {1, 1}, [](cairo_t* cr) { PaintHeart(cr, false); });
    Add("gem", {1, 1}, PaintGem);
    Add("shop_panel", {5.6f, 6.0f}, [](cairo_t* cr) { PaintShopPanel(cr, 5.6, 6.0); });
    Add("shop_button", {3.2f, 1.0f}, [](cairo_t* cr) { PaintShopButton(cr, 3.2, 1.0); });
    Add("popup_panel", {6.0f, 7.0f}, [](cairo_t* cr) { PaintPopupPanel(cr, 6.0, 7.0); });
    for (const auto& button : {std::pair{"button_green", palette::kPieces[3]},
                               std::pair{"button_red", palette::kPieces[0]}}) {
        // Captured by copy of the pair's member: clang 14 cannot capture a structured binding.
        const auto colour = button.second;
        Add(button.first, {3.6f, 1.2f},
            [colour](cairo_t* cr) { PaintPillButton(cr, 3.6, 1.2, colour); });
    }
    Add("button_round", {1, 1}, [](cairo_t* cr) { PaintRoundButton(cr); });
    Add("sign_sound", {1, 1}, PaintSoundSign);
    Add("sign_music", {1, 1}, PaintMusicSign);
    Add("sign_pause", {1, 1}, PaintPauseSign);
    Add("sign_tap", {1, 1}, PaintTapSign);
    Add("sign_motion", {1, 1}, PaintMotionSign);
    Add("marker_off", {1, 1}, PaintOffMarker);
    Add("tick", {1, 1}, PaintTick);
    Add("dimmer", {1, 1}, PaintDimmer);
    Add("advert_screen", {9, 16}, [](cairo_t* cr) { PaintAdvertScreen(cr, 9, 16); });
    // The boosts: a plate, the sign of each boost (the pre-level ones show the piece they
    // make) and the button's markers.
    Add("boost_plate", {1, 1}, PaintBoostPlate);
    Add("boost_ExtraMoves", {1, 1}, PaintExtraMovesSign);
    Add("boost_ExtraTime", {1, 1}, PaintExtraTimeSign);
    Add("boost_Bomb", {1, 1}, PaintHammerSign);
    Add("boost_Random_color", {1, 1}, PaintWandSign);
    Add("boost_Hand", {1, 1}, PaintHandSign);
    Add("boost_Packages", kPieceSize,
        Zoomed([](cairo_t* cr) { PaintPiece(cr, 1, PieceForm::Package); }));
    Add("boost_Stripes", kPieceSize,
        Zoomed([](cairo_t* cr) { PaintPiece(cr, 4, PieceForm::StripedHorizontal); }));
    Add("boost_Colorful_bomb", kPieceSize, Zoomed(PaintColorBomb));
    Add("boost_count", {1, 1}, PaintCountBadge);
    Add("boost_plus", {1, 1}, PaintPlusMarker);
    Add("boost_check", {1, 1}, PaintCheckMarker);
    Add("boost_lock", {1, 1}, PaintLockCover);
    Add("HammerVFX", {1, 1}, PaintHammerSign);
    Add("WandVFX", {1, 1}, PaintWandSign);
    Add("hand", {1, 1}, PaintTapHand);
    // The backdrop is stretched over the whole screen; its size only sets its proportions.
    Add("backdrop", {9, 16}, [](cairo_t* cr) { PaintBackdrop(cr, 9, 16); });
    AddMapPictures();
}

void ArtBook::AddMapPictures() {
    for (int area = 1; area <= kMapLandscapes; ++area) {
        const std::string n = std::to_string(area);
        Add("map_area_" + n, kMapAreaSize, [area](cairo_t* cr) {
            PaintMapLandscape(cr, area - 1, kMapAreaSize.x, kMapAreaSize.y);
        });
        Add("map_node_open_" + n, {1, 1},
            [area](cairo_t* cr) { PaintMapNode(cr, area - 1, false); });
        Add("map_node_won_" + n, {1, 1}, [area](cairo_t* cr) { PaintMapNode(cr, area - 1, true); });
    }
    Add("map_node_locked", {1, 1}, PaintMapNodeLocked);
    Add("map_star", {1, 1}, PaintMapStar);
    for (int lit = 0; lit <= 3; ++lit) {
        Add("map_stars_" + std::to_string(lit), {3, 1.2f},
            [lit](cairo_t* cr) { PaintMapStarRow(cr, lit); });
    }
    Add("map_avatar", {1, 1.4f}, PaintMapAvatar);
    Add("map_gate_closed", {3.6f, 2}, [](cairo_t* cr) { PaintMapGate(cr, false); });
    Add("map_gate_open", {3.6f, 2}, [](cairo_t* cr) { PaintMapGate(cr, true); });
    Add("map_path_stone", {1, 1}, PaintMapPathStone);
    for (const std::string form : {"cottage", "windmill", "tower", "fountain"}) {
        Add("map_building_" + form, {1.6f, 1.6f},
            [form](cairo_t* cr) { PaintMapBuilding(cr, form, true); });
        Add("map_building_" + form + "_locked", {1.6f, 1.6f},
            [form](cairo_t* cr) { PaintMapBuilding(cr, form, false); });
    }
    Add("map_building_gate", {3.6f, 2}, [](cairo_t* cr) { PaintMapGate(cr, true); });
    Add("map_building_gate_locked", {3.6f, 2}, [](cairo_t* cr) { PaintMapGate(cr, false); });
    Add("map_reward_bubble", {1, 1}, PaintMapRewardBubble);
    Add("map_sparkle", {1, 1}, PaintMapSparkle);
    Add("map_hammer", {1, 1}, PaintMapHammer);
    Add("map_flag", {1, 1}, PaintMapFlag);
    Add("map_burst", {2, 2}, PaintMapBurst);
    Add("map_squid", {2.4f, 2.4f}, PaintMapSquid);
    Add("map_ink_blob", {1, 1}, PaintInkBlob);
    Add("map_ink_trail", {1, 1}, PaintInkTrail);
    Add("map_ink_splat", {1, 1}, PaintInkSplat);
    for (int picture = 0; picture < kFriendPictures; ++picture) {
        Add("friend_picture_" + std::to_string(picture), {1, 1},
            [picture](cairo_t* cr) { PaintFriendPicture(cr, picture); });
    }
    Add("picture_mark", {1, 1}, PaintPictureMark);
}

void ArtBook::Add(std::string name, Vec2 size, std::function<void(cairo_t*)> paint) {
    entries_.emplace(std::move(name), Entry{.size = size, .paint = std::move(paint)});
}

std::optional<Vec2> ArtBook::WorldSize(std::string_view name) const {
    if (album_ && album_->Has(name)) {
        return Vec2{1, 1};
    }
    const auto found = entries_.find(name);
    if (found == entries_.end()) {
        return std::nullopt;
    }
    return found->second.size;
}

PixelImage ArtBook::Draw(std::string_view name, int width, int height) const {
    if (const PixelImage* picture = album_ ? album_->Find(name) : nullptr) {
        return width > 0 && height > 0 ? DrawPortrait(*picture, width, height) : PixelImage{};
    }
    const auto found = entries_.find(name);
    if (found == entries_.end() || width <= 0 || height <= 0) {
        return {};
    }
    const std::filesystem::path png = overrides_ / (std::string(name) + ".png");
    std::error_code ignored;
    if (!overrides_.empty() && std::filesystem::exists(png, ignored)) {
        if (auto image = LoadPngScaled(png, width, height)) {
            return std::move(*image);
        }
        log_.Warning("Art: " + png.string() + " is not a readable PNG; drawing '" +
                     std::string(name) + "' instead");
    }
    const Entry& entry = found->second;
    return Render(width, height, [&](cairo_t* cr) {
        cairo_translate(cr, width / 2.0, height / 2.0);
        cairo_scale(cr, width / entry.size.x, height / entry.size.y);
        entry.paint(cr);
    });
}

}  // namespace lantaro
