#pragma once

// A world for one close-up screen at a time: fresh application state, an
// in-memory store, a stand-in for the gameplay controller that applies the
// state changes the screens ask for, and helpers to build a screen's object
// tree, press its handlers and read what it sent.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ComponentList.h"
#include "platform/device/Platform.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/World.h"
#include "platform/store/MemoryPreferenceStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/ApplicationController.h"

namespace fw::test {

using App = ApplicationController;

// Applies what the real gameplay controller would to the state, so that a
// solved screen that stays open sees its event on.
class StandInGameController : public Component {
public:
    static constexpr const char* kTypeName = "StandInGameController";
    static void describe(TypeBuilder<StandInGameController>& t) {
        t.handler<&StandInGameController::SaveEventInfo>("SaveEventInfo")
            .handler<&StandInGameController::SaveHintInfo>("SaveHintInfo")
            .handler<&StandInGameController::DeleteItem>("DeleteItem")
            .handler<&StandInGameController::GetItem>("GetItem")
            .handler<&StandInGameController::UseItem>("UseItem");
    }
    void SaveEventInfo(int id) { App::eventInfo[id] = Const::EventInfo::ON; }
    void SaveHintInfo(int id) { App::hintInfo[id] = Const::HintInfo::ON; }
    void DeleteItem(int id) { App::itemInfo[id] = Const::ItemInfo::DELETE_ITEM; }
    void GetItem(int id) { App::itemInfo[id] = Const::ItemInfo::GET_ITEM; }
    void UseItem(int id) { App::itemInfo[id] = Const::ItemInfo::GET_ITEM; }
};

class ScreenFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        registerAllComponents();
        ComponentRegistry::instance().add<StandInGameController>();
        App::resetStaticState();
        App::ResetPuzzleState();
        Platform::setPrefs(&store);
        auto& controller = world.createObject("GameController");
        controller.setTag("GameController");
        controller.addComponent<StandInGameController>();
        lock = &world.createObject("Lock");
    }
    void TearDown() override { Platform::setPrefs(nullptr); }

    // The screen's root, inactive until build() so every field is set before awake.
    GameObject& beginScreen() {
        root = &world.createObject("Screen");
        root->setActive(false);
        return *root;
    }
    template <class T>
    T& beginScreen() {
        return beginScreen().addComponent<T>();
    }
    void build() {
        root->setActive(true);
        world.commandLog().mark();
    }
    // Leaves the screen as the wall does: destroyed.
    void destroyScreen() { world.destroy(root); }

    GameObject& child(const std::string& name) { return world.createObject(name, root); }
    Image* image(const std::string& name) { return &child(name).addComponent<Image>(); }
    Text* text(const std::string& name) { return &child(name).addComponent<Text>(); }
    std::vector<Image*> images(const std::string& prefix, int count) {
        std::vector<Image*> out;
        for (int i = 0; i < count; ++i) out.push_back(image(prefix + std::to_string(i)));
        return out;
    }
    std::vector<Text*> texts(const std::string& prefix, int count) {
        std::vector<Text*> out;
        for (int i = 0; i < count; ++i) out.push_back(text(prefix + std::to_string(i)));
        return out;
    }
    static std::vector<Sprite> sprites(const std::string& prefix, int count) {
        std::vector<Sprite> out;
        for (int i = 0; i < count; ++i) out.push_back({prefix + std::to_string(i)});
        return out;
    }

    // Runs a handler the way a template's button does (not itself logged).
    static void press(Component& c, const std::string& handler) {
        const CommandHandler* h = c.type().findHandler(internCommand(handler));
        ASSERT_NE(h, nullptr) << handler;
        h->call(c, CommandArg::none());
    }
    static void press(Component& c, const std::string& handler, int times) {
        for (int i = 0; i < times; ++i) press(c, handler);
    }
    static void call(Component& c, const std::string& handler, int arg) {
        const CommandHandler* h = c.type().findHandler(internCommand(handler));
        ASSERT_NE(h, nullptr) << handler;
        h->call(c, CommandArg::ofInt(arg));
    }

    // What was sent since the last mark, as "target command [arg]".
    std::vector<std::string> sent() {
        std::vector<std::string> out;
        for (const auto& e : world.commandLog().entries()) {
            std::string line = e.target + " " + commandName(e.command);
            if (e.arg.kind == CommandArg::Kind::Int) line += " " + std::to_string(e.arg.i);
            out.push_back(line);
        }
        return out;
    }
    std::vector<std::string> takeSent() {
        auto out = sent();
        world.commandLog().mark();
        return out;
    }
    int count(const std::string& line) {
        int n = 0;
        for (const auto& s : sent()) n += s == line ? 1 : 0;
        return n;
    }
    void run(float seconds) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += kFrame) world.tick(kFrame);
    }

    static constexpr const char* kTap = "AudioMixerController PlayButtonTapSound";
    static constexpr const char* kUnlock = "Lock UnlockKey";

    MemoryPreferenceStore store;
    World world;
    GameObject* root = nullptr;
    GameObject* lock = nullptr;
};

}  // namespace fw::test
