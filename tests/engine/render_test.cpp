/*
 * Renders small fixtures and some of the game's real screens in software and reads back pixels and
 * draw calls. OnBlack() puts the objects before a black camera, and ColorAt() takes a new
 * screenshot each time, so a change to an object shows in the next reading. Other tests draw one
 * moment with two renderers, or before and after an object is switched off, and compare the
 * pictures. The last two need no picture: they measure text and count the steps that Pacer gives
 * for a frame.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/screenshot.h"
#include "engine/render/text_layout.h"
#include "engine/window/pacer.h"
#include "support/game.h"

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

constexpr unsigned red = 0xff0000, green = 0x00ff00, blue = 0x0000ff, black = 0;

// Drops the alpha, so colours compare as plain RRGGBB.
unsigned ColorAt(const Bitmap& picture, glm::ivec2 pixel) { return picture.At(pixel.x, pixel.y) & 0xffffff; }

unsigned ColorAt(glm::ivec2 pixel) { return ColorAt(Screenshot().Picture(), pixel); }

// The camera shows 9 units above and below its centre. At 180 pixels high a unit is 10 pixels, and
// the centre is at (160, 90).
Game OnBlack(const std::string& objects, glm::ivec2 size = {320, 180}) {
    return Launch({}, {.size = size})
        .LoadFixture(R"({"Camera": {"Camera": {"size": 9, "background": "#000000"}}, )" + objects + "}");
}

TEST(Render, TheNearerCoversTheFartherAndCanvasesGoBySortOrder) {
    auto game = OnBlack(R"(
        "Behind": {"Canvas": {"sortOrder": -1}, "SpriteRenderer": {"sprite": "Fx.dot", "color": "#ffff00"}},
        "Upper": {"Canvas": {"sortOrder": 1}, "SpriteRenderer": {"sprite": "Fx.dot", "color": "#ffffff"}},
        "Lower": {"Canvas": {}, "SpriteRenderer": {"sprite": "Fx.dot", "color": "#0000ff"}},
        "Near": {"depth": -1, "SpriteRenderer": {"sprite": "Fx.dot", "color": "#ff0000"}},
        "Far": {"SpriteRenderer": {"sprite": "Fx.dot", "color": "#00ff00"}})");
    // All five lie on the same spot. Each is switched off once seen, which uncovers the next,
    // until only the background is left.
    const std::pair<const char*, unsigned> fromTheTop[] = {
        {"Upper", 0xffffff}, {"Lower", blue}, {"Near", red}, {"Far", green}, {"Behind", 0xffff00}};
    for (const auto& [name, color] : fromTheTop) {
        EXPECT_EQ(ColorAt({160, 90}), color) << name;
        FindObject(name)->SetActive(false);
    }
    EXPECT_EQ(ColorAt({160, 90}), black);
}

TEST(Render, TheLayoutIsWholeAndItsCornersAreTheScreensOnEveryShape) {
    // One narrower than the 1280 by 720 layout, one of its shape and one wider. In all three the
    // whole layout fits at a quarter of its size.
    for (const glm::ivec2 size : {glm::ivec2(320, 240), {320, 180}, {420, 180}}) {
        auto game = OnBlack(R"("Hud": {"Canvas": {}, "children": {
            "Corner": {"anchor": "top-right", "SpriteRenderer": {"sprite": "Fx.dot", "color": "#ff0000"}},
            "Edge": {"position": [-630, -350], "SpriteRenderer": {"sprite": "Fx.dot", "color": "#00ff00"}}}})",
                            size);
        EXPECT_EQ(ColorAt({size.x - 1, 0}), red);
        // A quarter of (-630, -350) is (-157.5, -87.5) from the centre. Layout y points up and
        // pixel y down, hence the changed sign.
        EXPECT_EQ(ColorAt(size / 2 + glm::ivec2(-158, 88)), green);
    }
}

TEST(Render, AClipCutsItsChildrenAndOpacityMultiplies) {
    auto game = OnBlack(R"("Hud": {"Canvas": {}, "opacity": 0.5, "children": {
        "List": {"size": [200, 100], "Clip": {}, "children": {
            "Row": {"opacity": 0.8, "scale": 10, "SpriteRenderer": {"sprite": "Fx.dot", "color": "#ff0000"}}}}}})");
    // The list's 200 become 50 pixels, from 135 to 185, so 184 is inside the clip and 186 outside.
    // The opacities multiply to 0.4, and 0.4 of 255 is 102, or 0x66.
    EXPECT_EQ(ColorAt({184, 90}), 0x660000u);
    EXPECT_EQ(ColorAt({186, 90}), black);
}

TEST(Render, SpritesOfOneAtlasShareACallUnlessAnotherLiesBetweenThem) {
    auto game = OnBlack(R"(
        "A": {"position": [-8, 0], "SpriteRenderer": {"sprite": "Fx.dot"}},
        "B": {"SpriteRenderer": {"sprite": "Boss.skull"}},
        "C": {"position": [8, 0], "SpriteRenderer": {"sprite": "Fx.dot", "color": "#ff0000"}},
        "OutOfSight": {"position": [40, 0], "SpriteRenderer": {"sprite": "ShotFire"}})");
    // A and C use one atlas and C does not touch B, so they go together and B makes the second
    // call. The fourth object, at 40, is beyond the 16 units seen to each side and costs nothing.
    EXPECT_EQ(Screenshot().DrawCalls(), 2);

    // Now C covers B and has to be drawn after it, so it can no longer join A.
    FindObject("C")->SetPosition({0, 0});
    EXPECT_EQ(Screenshot().DrawCalls(), 3);
    EXPECT_EQ(ColorAt({160, 90}), red);
}

TEST(Render, WhatAnOpaquePictureHidesIsLeftOutAndThePictureStaysTheSame) {
    // A dot under a picture over the whole screen, which a clip may cut down to the screen's left half.
    const auto dotUnder = [](std::string_view picture, bool clipped) {
        return OnBlack(fmt::format(R"(
            "Dot": {{"scale": 4, "SpriteRenderer": {{"sprite": "Fx.dot", "color": "#ff0000"}}}},
            "Screen": {{"Canvas": {{}}, "children": {{"Half": {{"anchor": "left", "pivot": "left", "size": [{}, 720],
                "Clip": {{}}, "children": {{"Picture": {{"stretch": 1, "size": [1280, 720], {}}}}}}}}}}})",
                                   clipped ? 640 : 1280, picture));
    };
    const struct {
        // "leftOut" means that the dot costs no draw call, "dotShows" that it changes the picture.
        // They are separate because a dot can be hidden and still be drawn, as under the turned
        // picture.
        std::string_view picture;
        bool clipped;
        bool leftOut;
        bool dotShows;
    } cases[] = {
        {R"("Image": {"sprite": "Home.Sky", "keepShape": false})", false, true, false},
        {R"("opacity": 0.5, "Image": {"sprite": "Home.Sky", "keepShape": false})", false, false, true},
        // Turned, it still hides the dot, but is no longer known to.
        {R"("rotation": 0.5, "scale": 1.2, "Image": {"sprite": "Home.Sky", "keepShape": false})", false,
         false, false},
        {R"("Image": {"sprite": "Home.Sky", "keepShape": false})", true, false, true},
    };
    for (const auto& [picture, clipped, leftOut, dotShows] : cases) {
        auto game = dotUnder(picture, clipped);
        // A Screenshot keeps the moment at which it is made, so this one has to come before the
        // dot is switched off.
        const Screenshot withDot;
        FindObject("Dot")->SetActive(false);
        const Screenshot withoutDot;
        EXPECT_EQ(withDot.DrawCalls() == withoutDot.DrawCalls(), leftOut) << picture << clipped;
        EXPECT_EQ(withDot.Picture().pixels != withoutDot.Picture().pixels, dotShows) << picture << clipped;
    }
}

// Cutting pictures into blocks moves where their texels are sampled by a rounding error at most.
TEST(Render, TheShippedScreensLookTheSameWhenTheyArePaintedSparingly) {
    // Draws the current moment twice, with and without the renderer's savings, and compares pixel
    // by pixel. No frame may run between the two, or motion would count as a difference.
    const auto compare = [](std::string_view screen) {
        SoftwareTarget spared, plain;
        Renderer(spared).Draw();
        Renderer(plain, false).Draw();
        int most = 0;
        std::size_t differing = 0;
        for (std::size_t pixel = 0; pixel < plain.Picture().pixels.size(); ++pixel) {
            const auto a = plain.Picture().pixels[pixel], b = spared.Picture().pixels[pixel];
            int difference = 0;
            // The three colours are compared one by one, since a difference of the whole numbers
            // would weigh them unequally.
            for (const int shift : {0, 8, 16})
                difference = std::max(difference, std::abs(int(a >> shift & 0xff) - int(b >> shift & 0xff)));
            most = std::max(most, difference);
            differing += difference > 0;
        }
        // Two limits: no colour may be off by more than 2 of 255, and fewer than one pixel in 20
        // may differ at all.
        EXPECT_LE(most, 2) << screen;
        EXPECT_LT(differing, plain.Picture().pixels.size() / 20) << screen;
    };
    auto game = Launch();
    compare("home");
    game.Tap("Play").Run(2s);
    compare("map");
    game.Tap("Level1").Run(1s);
    compare("a dialog over the map");
    game.InLevel(84);
    for (const float x : {10.f, 60.f, 120.f}) {
        game.Place({x, 4}).Frames(10);
        compare(fmt::format("level 84 at {}", x));
    }
}

TEST(Render, BetweenStepsMotionIsShownPartWayAndAJumpIsNot) {
    auto game = OnBlack(R"("Ball": {"SpriteRenderer": {"sprite": "Fx.dot", "color": "#ff0000"}})");
    SoftwareTarget target;
    Renderer renderer(target);
    // The first move, from 0 to 2, is shown halfway at 1, which is pixel 170. The second, from 2
    // to 12, is taken for a jump and shown at its end, pixel 280; halfway would be 230.
    for (const auto& [x, shownAtPixel] : {std::pair(2.f, 170), {12.f, 280}}) {
        // Must come before the new position is set, as it keeps the places from which the next
        // drawing starts.
        Renderer::RememberPlaces();
        game.Frames(1);
        FindObject("Ball")->SetPosition({x, 0});
        renderer.Draw(0.5f);
        EXPECT_EQ(ColorAt(target.Picture(), {shownAtPixel, 90}), red);
    }
}

TEST(Render, AnUnknownSpriteNamesItsFileAndKey) {
    // The message has to lead to the mistake by itself, with the file, the path of keys and the
    // wrong value.
    EXPECT_THAT(
        [] { OnBlack(R"("Ball": {"SpriteRenderer": {"sprite": "Fx.dott"}})"); },
        ThrowsMessage<DataError>(AllOf(HasSubstr("Fixture 1.json"), HasSubstr("Ball.SpriteRenderer.sprite"),
                                       HasSubstr("Fx.dott"))));
}

TEST(Text, WrapsAtSpacesShrinksToFitAndHidesOnlyRealMarkup) {
    auto game = Launch();
    const Rect box{{0, 0}, {150, 40}};
    const auto width = [&](std::string_view text, bool markup = true) {
        return TextLayout(text, {.markup = markup}, box).Extent().Size().x;
    };
    EXPECT_EQ(width("<color=#ff0000>Gold</color>"), width("Gold"));
    EXPECT_GT(width("<color=#ff0000>Gold</color>", false), 3 * width("Gold"));
    // The colour is too short to be markup, so the tag is drawn as ordinary text and makes the
    // line wider.
    EXPECT_GT(width("<color=#ff>Gold"), 2 * width("Gold"));
    // Broken UTF-8: 0xff occurs in no character, and 0xe2 0x82 is a character cut short. It must
    // still be laid out as something visible.
    EXPECT_GT(width("\xff\xe2\x82"), 0);

    const TextLayout wrapped("Enough Golds", {.wrap = true}, box);
    EXPECT_EQ(wrapped.LineCount(), 2);
    // As wide as the longer line alone, so the space at the break adds nothing.
    EXPECT_FLOAT_EQ(wrapped.Extent().Size().x, width("Enough"));

    const Vec2 shrunk =
        TextLayout("Not Enough Golds for that", {.wrap = true, .shrink = true}, box).Extent().Size();
    // Wrapping alone need not fit the box, so the shrunk text is held to both its width and its
    // height.
    EXPECT_LE(shrunk.x, 150);
    EXPECT_LE(shrunk.y, 40);
}

TEST(Pacer, KeepsSixtyStepsASecondOnAnyDisplayAndForgivesAStall) {
    for (const int rate : {30, 50, 57, 60, 63, 75, 144, 240}) {
        Pacer pacer;
        int steps = 0;
        // Ten seconds at any rate must give 600 steps: at 30 frames a second about two a frame, at
        // 240 one in about four.
        for (int frame = 0; frame < 10 * rate; ++frame) steps += pacer.StepsAfter(1.0 / rate);
        EXPECT_NEAR(steps, 600, 1) << rate;
    }
    Pacer pacer;
    // Five seconds would be 300 steps; the rest beyond the limit is dropped and not caught up
    // later.
    EXPECT_EQ(pacer.StepsAfter(5), Pacer::mostStepsAtOnce);
    // Frames a little shorter or longer than 1/60 second, 0.0167, still give one step each, so
    // small jitter shows neither a skipped nor a doubled step.
    for (const double jittery : {0.016, 0.0172, 0.0161, 0.0161}) EXPECT_EQ(pacer.StepsAfter(jittery), 1);
}

}  // namespace
