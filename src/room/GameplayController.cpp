#include "room/GameplayController.h"

#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/scene/World.h"
#include "state/ApplicationController.h"
#include "state/Const.h"
#include "state/DigitString.h"

namespace fw {

namespace {

using App = ApplicationController;
namespace Info = Const::ItemInfo;

// Ids come from templates; one out of range must not reach the state arrays.
bool validId(int id, const char* command) {
    if (id >= 0 && id < Const::STATE_COUNT) return true;
    Log::write(std::string("game: ") + command + " with id " + std::to_string(id) +
               " is outside 0-19; ignored");
    return false;
}

}  // namespace

void GameplayController::describe(TypeBuilder<GameplayController>& t) {
    t.field("m_PanelWallsObj", &GameplayController::m_PanelWallsObj)
        .field("m_ItemObj", &GameplayController::m_ItemObj)
        .field("m_AudioSource", &GameplayController::m_AudioSource)
        .field("m_ItemSprite", &GameplayController::m_ItemSprite)
        .handler<&GameplayController::GameStart>("GameStart")
        .handler<&GameplayController::LeftButtonProc>("LeftButtonProc")
        .handler<&GameplayController::RightButtonProc>("RightButtonProc")
        .handler<&GameplayController::PlayMusic>("PlayMusic")
        .handler<&GameplayController::StopMusic>("StopMusic")
        .handler<&GameplayController::GetItem>("GetItem")
        .handler<&GameplayController::GetAgainItem>("GetAgainItem")
        .handler<&GameplayController::UseItem>("UseItem")
        .handler<&GameplayController::PutItem>("PutItem")
        .handler<&GameplayController::DeleteItem>("DeleteItem")
        .handler<&GameplayController::ChangeItemImage>("ChangeItemImage")
        .handler<&GameplayController::ClearItemFrame>("ClearItemFrame")
        .handler<&GameplayController::SaveEventInfo>("SaveEventInfo")
        .handler<&GameplayController::SaveHintInfo>("SaveHintInfo")
        .handler<&GameplayController::SaveItemInfo>("SaveItemInfo");
}

Sprite GameplayController::GetItemImage(int n) const {
    if (n < 0 || n >= static_cast<int>(m_ItemSprite.size())) {
        Log::write("game: no item picture " + std::to_string(n) + " (the table has " +
                   std::to_string(m_ItemSprite.size()) + ")");
        return {};
    }
    return m_ItemSprite[static_cast<std::size_t>(n)];
}

void GameplayController::sendToItemBar(const char* command, int arg) {
    if (m_ItemObj != nullptr)
        world().sendTo(*m_ItemObj, internCommand(command), CommandArg::ofInt(arg));
}

void GameplayController::sendToItemBar(const char* command) {
    if (m_ItemObj != nullptr) world().sendTo(*m_ItemObj, internCommand(command));
}

void GameplayController::DispScene() {
    const int w = App::panelWallNo;
    if (w < WALL_START || w > WALL_END || m_PanelWallsObj == nullptr) return;
    m_PanelWallsObj->setLocalPosition({-kWallSpacing * static_cast<float>(w - 1), 0.0f, 0.0f});
}

void GameplayController::LeftButtonProc() {
    App::panelWallNo -= 1;
    if (App::panelWallNo < WALL_START) App::panelWallNo = WALL_END;
    DispScene();
}

void GameplayController::RightButtonProc() {
    App::panelWallNo += 1;
    if (App::panelWallNo > WALL_END) App::panelWallNo = WALL_START;
    DispScene();
}

void GameplayController::GameStart() {
    for (const char* wall : {"PanelWall1", "PanelWall2", "PanelWall3", "PanelWall4"}) {
        send(wall, "GameStartInitProc");
    }
    DispScene();
    for (int& state : App::itemInfo) {
        if (state == Info::SELECT_ITEM || state == Info::ZOOM_ITEM) state = Info::GET_ITEM;
    }
    SaveItemInfo();
    sendToItemBar("ClearFrameImage");
    PlayMusic();
}

void GameplayController::PlayMusic() {
    if (m_AudioSource != nullptr && !m_AudioSource->isPlaying()) m_AudioSource->play();
}

void GameplayController::StopMusic() {
    if (m_AudioSource != nullptr && m_AudioSource->isPlaying()) m_AudioSource->stop();
}

void GameplayController::GetItem(int n) {
    if (!validId(n, "GetItem")) return;
    send("AudioMixerController", "PlayGetItemSound");
    if (n == Const::Item::COIN1 || n == Const::Item::COIN2 || n == Const::Item::COIN3) {
        App::itemInfo[Const::Item::COIN] = Info::GET_ITEM;
        App::itemInfo[n] = Info::GET_ITEM;
        SaveItemInfo();
        sendToItemBar("GetItemCoin", n);
        return;
    }
    // The spade dart lies on the memo: both come into the bar together.
    if (n == Const::Item::MEMO1) App::itemInfo[Const::Item::DARTS_SPADE] = Info::GET_ITEM;
    App::itemInfo[n] = Info::GET_ITEM;
    SaveItemInfo();
    sendToItemBar("GetItem", n);
}

void GameplayController::GetAgainItem(int n) {
    if (!validId(n, "GetAgainItem")) return;
    App::itemInfo[n] = Info::GET_ITEM;
    SaveItemInfo();
    sendToItemBar("GetAgainItem", n);
}

void GameplayController::UseItem(int n) {
    if (!validId(n, "UseItem")) return;
    App::itemInfo[n] = Info::GET_ITEM;
    SaveItemInfo();
    sendToItemBar("UseItem", n);
}

void GameplayController::PutItem(int n) {
    if (!validId(n, "PutItem")) return;
    App::itemInfo[n] = Info::PUT_ITEM;
    SaveItemInfo();
    sendToItemBar("PutItem", n);
}

void GameplayController::DeleteItem(int n) {
    if (!validId(n, "DeleteItem")) return;
    App::itemInfo[n] = Info::DELETE_ITEM;
    SaveItemInfo();
    sendToItemBar("DeleteItem", n);
}

void GameplayController::ChangeItemImage(int slot) {
    sendToItemBar("SetItemField", slot);
}

void GameplayController::ClearItemFrame() {
    sendToItemBar("ClearFrameImage");
}

void GameplayController::SaveEventInfo(int e) {
    if (!validId(e, "SaveEventInfo")) return;
    if (App::eventInfo[e] == Const::EventInfo::ON) return;
    App::eventInfo[e] = Const::EventInfo::ON;
    DigitString::write(Const::PrefsKey::EventInfo, App::eventInfo);
}

void GameplayController::SaveHintInfo(int h) {
    if (!validId(h, "SaveHintInfo")) return;
    if (App::hintInfo[h] == Const::HintInfo::ON) return;
    App::hintInfo[h] = Const::HintInfo::ON;
    DigitString::write(Const::PrefsKey::HintInfo, App::hintInfo);
}

void GameplayController::SaveItemInfo() {
    DigitString::write(Const::PrefsKey::ItemInfo, App::itemInfo);
}

}  // namespace fw
