#pragma once

// The one entry point through which the screens change the game in progress:
// turning between the walls, events and hints switched on, item states, and
// the background music. Every change is stored at once (write-through).

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/TypeBuilder.h"

namespace fw {

class AudioSource;

class GameplayController : public Component {
public:
    static constexpr const char* kTypeName = "GameplayController";
    static void describe(TypeBuilder<GameplayController>& t);

    static constexpr int WALL_START = 1;
    static constexpr int WALL_END = 4;
    static constexpr float kWallSpacing = 1000.0f;

    GameObject* m_PanelWallsObj = nullptr;
    GameObject* m_ItemObj = nullptr;
    AudioSource* m_AudioSource = nullptr;
    std::vector<Sprite> m_ItemSprite;  // 20 pictures, by item picture index

    // Picture n of the item picture table; an empty picture (and a log line) when
    // the table has no such entry.
    Sprite GetItemImage(int n) const;

    void GameStart();
    void LeftButtonProc();
    void RightButtonProc();
    void PlayMusic();
    void StopMusic();
    void GetItem(int n);
    void GetAgainItem(int n);
    void UseItem(int n);
    void PutItem(int n);
    void DeleteItem(int n);
    void ChangeItemImage(int slot);
    void ClearItemFrame();
    void SaveEventInfo(int e);
    void SaveHintInfo(int h);
    void SaveItemInfo();

    // Shows the wall numbered panelWallNo.
    void DispScene();

private:
    void sendToItemBar(const char* command, int arg);
    void sendToItemBar(const char* command);
};

}  // namespace fw
