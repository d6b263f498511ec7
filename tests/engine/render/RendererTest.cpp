/*
 * Draws small scenes offscreen and judges them by screenshots and by the renderer's own counts.
 * Known world points are projected to pixels, and a small block around each is averaged, so no
 * check hangs on one exact pixel. Each frame runs BeginFrame, the draws, then EndFrame, and only
 * after that are the screenshot and statistics read. The fixture builds a new window and renderer
 * for each test, so quality and environment settings do not leak from one to the next.
 */
#include "RenderFixture.h"

#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Trail.h"

#include <filesystem>

namespace engine {
namespace {

class RendererTest : public RenderFixture {
protected:
    RenderView MakeView() const {
        RenderView view;
        view.position = {0, 6, -14};
        // The cast matters: 320 / 180 in integers would be 1.
        view.aspect = static_cast<float>(kWidth) / kHeight;
        view.LookAt({0, 0, 2});
        return view;
    }
};

// A box on the ground under a low sun from the left: the sky above, lit
// ground, and the box's cool shadow on the ground to its right.
constexpr glm::vec3 kSunFromLeft{1.0f, -0.7f, 0.35f};

// Sets the sun itself but leaves quality and render scale as the caller set them, so two calls
// with the same view differ only by those settings and their images can be compared.
Image DrawBoxScene(Renderer& renderer, const RenderView& view) {
    Mesh ground(MakePlane(60, 60, 4));
    Mesh box(MakeBox({2, 4, 2}));
    Material grey{.baseColour = {0.62f, 0.62f, 0.6f, 1}};
    Material paint{.baseColour = {0.8f, 0.2f, 0.15f, 1}, .gloss = 0.7f, .reflectivity = 0.3f};
    renderer.GetEnvironment().sun.direction = glm::normalize(kSunFromLeft);
    renderer.BeginFrame(view, RenderFixture::kWidth, RenderFixture::kHeight);
    renderer.Draw(ground, grey, glm::mat4(1.0f));
    // The box is 4 high, so lifting its centre to 2 stands it on the ground.
    renderer.Draw(box, paint, glm::translate(glm::mat4(1.0f), {0, 2, 0}));
    renderer.EndFrame();
    return renderer.Screenshot();
}

TEST_F(RendererTest, LitSceneHasSkyLightAndShadow) {
    const RenderView view = MakeView();
    Image shot = DrawBoxScene(*renderer, view);
    ASSERT_TRUE(SavePng(shot, SKARVEL_BINARY_DIR "/render-lit-scene.png"));

    const glm::vec4 sky = shot.Mean(0, 0, kWidth, 4);
    EXPECT_GT(sky.b, sky.r) << "the top of the frame shows blue sky";

    const glm::vec3 sun = glm::normalize(kSunFromLeft);
    // Dividing the sun's sideways part by its drop gives the shadow's shift per metre of height.
    // For the box's middle, 2 m up, that is 1 / 0.7 * 2 = 2.86 in x and 0.35 / 0.7 * 2 = 1 in z.
    // The extra 0.4 moves the point further from the box while staying inside the shadow, whose
    // far end comes from the top at 4 m.
    const glm::vec3 shadowPoint =
        glm::vec3(sun.x, 0, sun.z) / -sun.y * 2.0f + glm::vec3(0.4f, 0, 0);
    const glm::ivec2 inShadow = PixelOf(view, shadowPoint);
    const glm::ivec2 inLight = PixelOf(view, {-5, 0, 0});
    const glm::vec4 shade = shot.Mean(inShadow.x - 2, inShadow.y - 2, 5, 5);
    const glm::vec4 sunny = shot.Mean(inLight.x - 2, inLight.y - 2, 5, 5);
    EXPECT_LT(Brightness(shade), Brightness(sunny) * 0.75f)
        << "shadow " << Brightness(shade) << " lit " << Brightness(sunny);
    EXPECT_GT(Brightness(shade), 0.15f) << "shadows are filled by the sky, not black";
    // The ratio of blue to red compares tint apart from brightness, since the shade is darker in
    // both.
    EXPECT_GT(shade.b / shade.r, sunny.b / sunny.r) << "shade is cooler than sunlight";

    const RenderStats& stats = renderer->Stats();
    EXPECT_EQ(stats.instances, 2);
    // The ground counts as a caster along with the box.
    EXPECT_EQ(stats.shadowCasters, 2);
}

// Multisampling resolves onto the screen whatever the screen's own format is.
TEST_F(RendererTest, MultisampledFrameReachesTheScreen) {
    renderer->SetQuality({.shadowMapSize = 1024, .msaaSamples = 4});
    Image shot = DrawBoxScene(*renderer, MakeView());
    const glm::vec4 sky = shot.Mean(0, 0, kWidth, 4);
    EXPECT_GT(sky.b, 0.3f) << "the sky is drawn";
    EXPECT_GT(sky.b, sky.r);
}

TEST_F(RendererTest, WithoutShadowMapTheShadowIsGone) {
    const RenderView view = MakeView();
    const glm::vec3 sun = glm::normalize(kSunFromLeft);
    // The same shadowed ground point as in the lit scene test, measured with the shadow map on and
    // then off.
    const glm::ivec2 p =
        PixelOf(view, glm::vec3(sun.x, 0, sun.z) / -sun.y * 2.0f + glm::vec3(0.4f, 0, 0));
    const float shadowed = Brightness(DrawBoxScene(*renderer, view).Mean(p.x - 2, p.y - 2, 5, 5));
    // A map size of zero turns shadows off, so no casters are counted afterwards.
    renderer->SetQuality({.shadowMapSize = 0});
    const float unshadowed = Brightness(DrawBoxScene(*renderer, view).Mean(p.x - 2, p.y - 2, 5, 5));
    EXPECT_GT(unshadowed, shadowed * 1.3f);
    EXPECT_EQ(renderer->Stats().shadowCasters, 0);
}

// Below full render scale the scene is drawn smaller and stretched over the
// whole target: the box stays where it was, the picture gets softer, and
// multisampling still resolves into it. The sun's share shrinks its map.
TEST_F(RendererTest, RenderScaleDrawsSmallerAndStretchesOverTheTarget) {
    const RenderView view = MakeView();
    const Image full = DrawBoxScene(*renderer, view);
    EXPECT_EQ(renderer->RenderWidth(), kWidth);
    EXPECT_EQ(renderer->ShadowMapSize(), 1024);
    // The middle of the box's near face: the box is 2 deep and the camera looks from negative z.
    const glm::ivec2 box = PixelOf(view, {0, 2, -1});
    for (int samples : {0, 4}) {
        renderer->SetQuality({.msaaSamples = samples});
        renderer->SetRenderScale(0.25f);
        const Image quarter = DrawBoxScene(*renderer, view);
        // The scene is drawn at 80 by 45, yet the screenshot must keep the full 320 by 180.
        EXPECT_EQ(renderer->RenderWidth(), kWidth / 4);
        EXPECT_EQ(renderer->RenderHeight(), kHeight / 4);
        ASSERT_EQ(quarter.width, kWidth);
        ASSERT_EQ(quarter.height, kHeight);
        const glm::vec4 paint = quarter.Mean(box.x - 1, box.y - 1, 3, 3);
        EXPECT_GT(paint.r, paint.b + 0.2f) << "the box is still where it stands, " << samples;
        // A small picture that was copied without stretching would leave this corner empty.
        const glm::vec4 corner = quarter.Mean(kWidth - 4, kHeight - 4, 4, 4);
        EXPECT_GT(Brightness(corner), 0.15f) << "the far corner is drawn too";
        long long difference = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                difference += std::abs(int(full.At(x, y).r) - int(quarter.At(x, y).r));
        // The limit is 14400 over 57600 pixels, an average change of a quarter of one red level.
        // It proves that the scene really was drawn at a lower resolution, which the reported
        // sizes alone would not show.
        EXPECT_GT(difference, kWidth * kHeight / 4) << "a quarter-size picture is softer";
    }
    renderer->SetRenderScale(1.0f);
    // The sun's share multiplies the quality setting: 0.5 * 1024 = 512. The size is read after
    // another frame has been drawn with the new share.
    renderer->GetEnvironment().sun.shadowResolution = 0.5f;
    DrawBoxScene(*renderer, view);
    EXPECT_EQ(renderer->RenderWidth(), kWidth);
    EXPECT_EQ(renderer->ShadowMapSize(), 512);
}

// Many draws of one mesh and material collapse into one instanced draw, and
// what lies behind the camera or beyond its layer's distance is culled.
TEST_F(RendererTest, InstancesAndCulling) {
    Mesh box(MakeBox({1, 1, 1}));
    Material grey;
    RenderView view;
    view.position = {0, 2, -10};
    view.layerCullDistances[3] = 20.0f;
    renderer->SetQuality({.shadowMapSize = 0});
    renderer->BeginFrame(view, kWidth, kHeight);
    for (int i = 0; i < 50; ++i) {
        renderer->Draw(box, grey,
                       glm::translate(glm::mat4(1.0f), {(i % 10) - 5.0f, 0, i / 10 * 2.0f}));
    }
    renderer->Draw(box, grey, glm::translate(glm::mat4(1.0f), {0, 0, -30}));  // behind
    // The camera stands at z = -10, so this box is about 50 m away and past the layer's 20 m,
    // while the next one, about 15 m away, is kept.
    renderer->Draw(box, grey, glm::translate(glm::mat4(1.0f), {0, 0, 40}), {.layer = 3});
    renderer->Draw(box, grey, glm::translate(glm::mat4(1.0f), {0, 0, 5}), {.layer = 3});
    renderer->EndFrame();
    const RenderStats& stats = renderer->Stats();
    // The fifty boxes of the grid plus the near one on layer 3. A different layer does not split
    // the instanced draw, as the count of draw calls below shows.
    EXPECT_EQ(stats.instances, 51);
    EXPECT_EQ(stats.culled, 2);
    EXPECT_EQ(stats.drawCalls, 2);  // the boxes, then the sky
}

// A per-draw colour override changes that draw only.
TEST_F(RendererTest, OverridesColourPerDraw) {
    Mesh box(MakeBox({3, 3, 3}));
    // Unlit, so the pixels show the base colour without sun or sky mixed in.
    Material white{.baseColour = {1, 1, 1, 1}, .unlit = true};
    RenderView view;
    view.position = {0, 0, -10};
    view.aspect = static_cast<float>(kWidth) / kHeight;
    renderer->SetQuality({.shadowMapSize = 0});
    renderer->BeginFrame(view, kWidth, kHeight);
    DrawOptions green;
    green.overrides.baseColour = glm::vec4(0, 1, 0, 1);
    renderer->Draw(box, white, glm::translate(glm::mat4(1.0f), {-3, 0, 0}), green);
    renderer->Draw(box, white, glm::translate(glm::mat4(1.0f), {3, 0, 0}));
    renderer->EndFrame();
    Image shot = renderer->Screenshot();
    // The boxes are 3 deep, so z = -1.5 is the face towards the camera. The camera is level with
    // their centres, which puts them on the middle row.
    const glm::vec4 left = shot.Mean(PixelOf(view, {-3, 0, -1.5f}).x - 1, kHeight / 2 - 1, 3, 3);
    const glm::vec4 right = shot.Mean(PixelOf(view, {3, 0, -1.5f}).x - 1, kHeight / 2 - 1, 3, 3);
    EXPECT_GT(left.g, 0.8f);
    EXPECT_LT(left.r, 0.2f);
    EXPECT_GT(right.r, 0.8f);
    EXPECT_GT(right.g, 0.8f);
    // The override travels with the draw options, so the shared material must come out unchanged.
    EXPECT_EQ(white.baseColour, glm::vec4(1, 1, 1, 1));
}

// A mesh that is only drawn lets its arrays go once they are on the GPU, yet
// draws on, counts its triangles, and gives its arrays back to a late reader.
TEST_F(RendererTest, DrawOnlyMeshKeepsDrawingAfterItsArraysGo) {
    Mesh box(MakeBox({3, 3, 3}));
    int reads = 0;
    // The callback is how the mesh rebuilds its arrays once they are gone; counting its calls
    // shows exactly when that happens.
    box.ReleaseAfterUpload([&] {
        ++reads;
        return MakeBox({3, 3, 3});
    });
    Material white{.baseColour = {1, 1, 1, 1}, .unlit = true};
    RenderView view;
    view.position = {0, 0, -10};
    view.aspect = static_cast<float>(kWidth) / kHeight;
    renderer->SetQuality({.shadowMapSize = 0});
    auto centre = [&] {
        renderer->BeginFrame(view, kWidth, kHeight);
        renderer->Draw(box, white, glm::mat4(1.0f));
        renderer->EndFrame();
        return renderer->Screenshot().Mean(kWidth / 2 - 1, kHeight / 2 - 1, 3, 3);
    };
    // The first frame uploads the mesh, and its arrays are released as a result. The second frame
    // below therefore has only the GPU copy to draw from.
    EXPECT_GT(centre().r, 0.8f);
    const long long triangles = renderer->Stats().triangles;
    EXPECT_TRUE(box.Released());
    EXPECT_EQ(box.TriangleCount(), 12u);
    EXPECT_GT(centre().r, 0.8f) << "drawn from the GPU copy alone";
    EXPECT_EQ(renderer->Stats().triangles, triangles);
    // Neither drawing nor counting triangles may fetch the arrays back.
    EXPECT_EQ(reads, 0);

    // Reading Data on a released mesh runs the callback. From then on the mesh keeps its arrays
    // even through further draws, so the second Data call below needs no new read and the count
    // stays at 1.
    EXPECT_EQ(box.Data().positions.size(), MakeBox({3, 3, 3}).positions.size());
    EXPECT_FALSE(box.Released());
    EXPECT_GT(centre().r, 0.8f);
    EXPECT_FALSE(box.Released()) << "once read, the arrays stay";
    box.Data();
    EXPECT_EQ(reads, 1);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Effects draw in the world: particles, a trail lying on the ground, text,
// and a flare, each changing the pixels where it stands.
TEST_F(RendererTest, EffectsShowWhereTheyStand) {
    Mesh ground(MakePlane(80, 80, 1));
    // A dark unlit ground gives a low, even background, against which the white effects stand out
    // clearly.
    Material dark{.baseColour = {0.1f, 0.1f, 0.1f, 1}, .unlit = true};
    Material smoke{.baseColour = {1, 1, 1, 1}, .blend = BlendMode::Transparent, .unlit = true};
    // With no speed, and with equal start and end values, the particles stay at the emitter's pose
    // and look the same at any age.
    ParticleEmitter emitter({.lifetime = 10,
                             .speed = 0,
                             .startSize = 1.5f,
                             .endSize = 1.5f,
                             .startColour = {1, 1, 1, 1},
                             .endColour = {1, 1, 1, 1}});
    emitter.SetPose({-3, 1, 10});
    emitter.Emit(5);
    Trail trail({.width = 1.0f, .colour = {1, 1, 1, 1}});
    // Eleven points from z = 6 to 16, all stamped with time 0 so none has begun to fade. The
    // height of 0.02 keeps the strip from fighting the ground for depth.
    for (int i = 0; i <= 10; ++i)
        trail.AddPoint({3, 0.02f, 6.0f + i}, 0.0f);
    FontLibrary fonts;
    Font* font = fonts.Get(FontLibrary::TextFontPath("Bold"), 48);
    ASSERT_NE(font, nullptr);

    RenderView view;
    view.position = {0, 3, 0};
    view.aspect = static_cast<float>(kWidth) / kHeight;
    view.LookAt({0, 0, 10});
    renderer->SetQuality({.shadowMapSize = 0});
    // The two frames are alike except for the effects, so any difference between them comes from
    // those alone.
    auto frame = [&](bool effects) {
        renderer->BeginFrame(view, kWidth, kHeight);
        renderer->Draw(ground, dark, glm::mat4(1.0f));
        if (effects) {
            renderer->DrawParticles(emitter, smoke);
            renderer->DrawTrail(trail, smoke);
            renderer->DrawText(*font, "HI", glm::translate(glm::mat4(1.0f), {-1, 0.3f, 12}), 2.0f,
                               {1, 1, 1, 1});
            renderer->DrawFlare({0, 0.5f, 20}, {1, 0.2f, 0.1f}, 1.0f, 0.1f);
        }
        renderer->EndFrame();
        return renderer->Screenshot();
    };
    const Image before = frame(false);
    const Image after = frame(true);
    ASSERT_TRUE(SavePng(after, SKARVEL_BINARY_DIR "/render-effects.png"));
    EXPECT_EQ(renderer->Stats().particles, 5);
    // How much brighter the 3 by 3 block around a world point became once the effects were drawn.
    auto gain = [&](const glm::vec3& world) {
        const glm::ivec2 p = PixelOf(view, world);
        return Brightness(after.Mean(p.x - 1, p.y - 1, 3, 3)) -
               Brightness(before.Mean(p.x - 1, p.y - 1, 3, 3));
    };
    EXPECT_GT(gain({-3, 1, 10}), 0.3f) << "particles";
    EXPECT_GT(gain({3, 0.02f, 10}), 0.3f) << "trail";
    const glm::ivec2 flare = PixelOf(view, {0, 0.5f, 20});
    // The flare is tinted, so it is judged by red over blue rather than by gained brightness.
    const glm::vec4 flareColour = after.Mean(flare.x - 1, flare.y - 1, 3, 3);
    EXPECT_GT(flareColour.r, flareColour.b + 0.2f) << "a red flare";
    // The text covers some pixels of its box above the ground.
    int changed = 0;
    // Opposite corners of an upright rectangle around the text. World height and pixel rows run in
    // opposite directions, so the loops sort the corners with min and max.
    const glm::ivec2 a = PixelOf(view, {-1, 0.3f, 12}), b = PixelOf(view, {2, 2.3f, 12});
    for (int y = std::min(a.y, b.y); y < std::max(a.y, b.y); ++y) {
        for (int x = std::min(a.x, b.x); x < std::max(a.x, b.x); ++x) {
            // A pixel counts when its red rises by more than 60 of 255. Letters fill only part of
            // the rectangle, so a modest number of such pixels is enough.
            changed += after.At(x, y).r > before.At(x, y).r + 60;
        }
    }
    EXPECT_GT(changed, 20) << "text";
}

}  // namespace
}  // namespace engine
