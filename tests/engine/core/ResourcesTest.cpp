/*
 * Writes small JSON templates, an asset and a scene into a temporary folder, then loads them
 * through the resource and scene managers. The fixture resets the engine's statics, points the
 * resource root at that folder, registers the types the files name and makes its own world
 * current, which has to happen before anything is loaded. The tests then check how includes merge,
 * how references resolve and how copies, failures and scene changes behave.
 */
#include "engine/core/Resources.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Statics.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace {

// The numbers are part of the JSON format: Fast.json stores "drive": 1, which must read back as
// Rear.
enum class Drive { Front = 0, Rear = 1, All = 2 };

// A plain struct, not a component, so that a list of nested values is covered; its Fields needs no
// base class.
struct Gear {
    float ratio = 1;
    void Fields(engine::FieldList& field) { field("ratio", ratio); }
};

// Has one field of each kind under test: number, enum, list of structs, object reference and
// string.
class Motor : public engine::Component {
public:
    float power = 100;
    Drive drive = Drive::Front;
    std::vector<Gear> gears;
    engine::Handle<engine::Object> exhaust;
    std::string label;
    // The strings are the keys used in the JSON below, so renaming one means changing the files
    // written in SetUp too.
    void Fields(engine::FieldList& field) override {
        field("power", power);
        field("drive", drive);
        field("gears", gears);
        field("exhaust", exhaust);
        field("label", label);
    }
};

class Tuning : public engine::Asset {
public:
    float grip = 1;
    void Fields(engine::FieldList& field) override { field("grip", grip); }
};

class ResourcesTest : public ::testing::Test {
protected:
    // The reset comes first because the roots, type registrations and current world set below are
    // static state that it would otherwise wipe.
    void SetUp() override {
        engine::ResetStatics();
        // The process id keeps parallel runs apart. Tests within one process share the folder, so
        // it is emptied before the files are written.
        dir = std::filesystem::temp_directory_path() /
              ("skarvel-resources-test-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        Write("Base.json", R"({"object": {"name": "Car", "components": [{"type": "Motor",
            "power": 90, "gears": [{"ratio": 3.5}], "exhaust": {"ref": "Pipe"}}],
            "children": [{"name": "Pipe", "position": [0, 0.3, -2]}]}})");
        // Changes only what it names: power, drive and the position of Pipe. The gear list and the
        // exhaust reference must come through from Base, while Spoiler is new.
        Write("Fast.json", R"({"include": "Base", "object": {"components": [{"type": "Motor",
            "power": 300, "drive": 1}], "children": [{"name": "Pipe", "position": [0, 0.4, -2.1]},
            {"name": "Spoiler"}]}})");
        Write("Bad.json", R"({"object": {"components": [{"type": "Motor", "power": "lots"}]}})");
        Write("Grip.json", R"({"type": "Tuning", "grip": 1.4})");
        // Sign refers to a child of another root by path, so the reference can only resolve once A
        // has been built from its template.
        Write("scenes/Lot.json", R"({"objects": [{"template": "Fast", "name": "A",
            "position": [5, 0, 0]}, {"name": "Sign", "components": [{"type": "Motor",
            "exhaust": {"ref": "A/Pipe"}}]}]})");
        engine::Resources::SetRoots({dir});
        engine::TypeRegistry::RegisterComponent<Motor>("Motor");
        engine::TypeRegistry::RegisterAsset<Tuning>("Tuning");
        engine::World::SetCurrent(&world);
    }
    void TearDown() override { engine::ResetStatics(); }
    void Write(const std::string& name, const std::string& text) {
        // Creates the "scenes" subfolder when needed; the temporary stream closes at the end of
        // its statement, so the file is complete on return.
        std::filesystem::create_directories((dir / name).parent_path());
        std::ofstream(dir / name) << text;
    }
    std::filesystem::path dir;
    engine::World world;
};

TEST_F(ResourcesTest, IncludeOverridesAndReferencesResolveInsideTheTree) {
    engine::Object* car = engine::Resources::Instantiate("Fast");
    ASSERT_NE(car, nullptr);
    auto* motor = car->GetComponent<Motor>();
    ASSERT_NE(motor, nullptr);
    EXPECT_EQ(motor->power, 300);
    EXPECT_EQ(motor->drive, Drive::Rear);
    // One gear, not two or none: a list the including file leaves out is inherited as it is.
    ASSERT_EQ(motor->gears.size(), 1u);
    EXPECT_FLOAT_EQ(motor->gears[0].ratio, 3.5f);
    engine::Object* pipe = car->Find("Pipe");
    ASSERT_NE(pipe, nullptr);
    // The reference was written in Base, yet it must point at the one Pipe that Fast has modified.
    EXPECT_EQ(motor->exhaust.Get(), pipe);
    EXPECT_FLOAT_EQ(pipe->transform.localPosition.y, 0.4f);
    EXPECT_NE(car->Find("Spoiler"), nullptr);
}

TEST_F(ResourcesTest, CloneCopiesFieldsAndRemapsInnerReferences) {
    engine::Object* car = engine::Resources::Instantiate("Fast");
    engine::Object* outside = world.CreateObject("Outside");
    car->GetComponent<Motor>()->label = "copy me";
    // Gives the tree a reference that leaves it, next to the Motor on the car that points at its
    // own Pipe. In the copy the inner one must move to the copy's Pipe and the outer one must
    // still be the same object.
    car->Find("Spoiler")->AddComponent<Motor>()->exhaust = outside;
    engine::Object* copy = engine::Resources::Clone(*car);
    auto* motor = copy->GetComponent<Motor>();
    EXPECT_EQ(motor->label, "copy me");
    EXPECT_EQ(motor->exhaust.Get(), copy->Find("Pipe"));
    EXPECT_EQ(copy->Find("Spoiler")->GetComponent<Motor>()->exhaust.Get(), outside);
}

TEST_F(ResourcesTest, BadValuesNameTheFileAndField) {
    // Has to exist before the load, so that the messages are caught.
    engine::LogCapture log;
    engine::Resources::Instantiate("Bad");
    EXPECT_TRUE(log.Contains("Bad.json")) << log.Text();
    EXPECT_TRUE(log.Contains("power: expected a number")) << log.Text();
    EXPECT_EQ(engine::Resources::Instantiate("Missing"), nullptr);
}

TEST_F(ResourcesTest, AssetsAreSharedByPath) {
    auto a = engine::Resources::Load<Tuning>("Grip");
    auto b = engine::Resources::Load<Tuning>("Grip");
    ASSERT_TRUE(a);
    // Both loads must yield the same asset, not two with equal fields.
    EXPECT_EQ(a, b);
    EXPECT_FLOAT_EQ(a->grip, 1.4f);
}

TEST_F(ResourcesTest, SceneLoadKeepsPersistentObjectsAndResolvesAcrossRoots) {
    engine::Object* kept = world.CreateObject("Kept");
    world.DontDestroyOnLoad(kept);
    world.CreateObject("Dropped");
    std::string loaded;
    engine::SceneManager::sceneLoaded().Subscribe([&](const std::string& name) { loaded = name; });
    auto load = engine::SceneManager::LoadSceneAsync("Lot");
    int frames = 0;
    // The limit of ten frames turns a load that never finishes into a failed check instead of a
    // hang.
    while (!load->done && frames < 10) {
        engine::SceneManager::Process(world);
        ++frames;
    }
    EXPECT_EQ(loaded, "Lot");
    EXPECT_NE(world.FindByName("Kept"), nullptr);
    EXPECT_EQ(world.FindByName("Dropped"), nullptr);
    engine::Object* sign = world.FindByName("Sign");
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(sign->GetComponent<Motor>()->exhaust.Get(), world.FindByName("A")->Find("Pipe"));
    // An unknown scene is reported through the return value.
    EXPECT_FALSE(engine::SceneManager::LoadScene("Nowhere"));
}

}  // namespace
