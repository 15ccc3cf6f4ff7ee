/*
 * Declares the board's state, its pictures and the steps from a tap to the opened lock. The button
 * handlers decide whether a tap may act and pass it to ButtonProc or PlacePiece; both update
 * m_PuzzleStatus and finish with CheckAngo, which starts BallAnime on a solved board. Tile numbers
 * count from 0 throughout, and the same number indexes the status, the images and the sprite table
 * in the source file.
 */
#pragma once

// The ball board (wall 3): seventeen track tiles, each turned a quarter per tap.
// Tile 2 and tile 14 are missing until their pieces are placed from the item
// bar, tile 10 is held by a screw until it is turned out on screen 344. The
// board needs no clue: once every tile stands right the ball rolls along the
// track and the lock opens when it arrives.

#include <vector>

#include "platform/core/Vec.h"
#include "platform/scene/Component.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/ui/Image.h"

namespace fw {

class Screen340 : public Component {
public:
    static constexpr const char* kTypeName = "Screen340";
    static void describe(TypeBuilder<Screen340>& t) {
        t.field("m_PuzzleImage", &Screen340::m_PuzzleImage)
            .field("m_PuzzleSprite1", &Screen340::m_PuzzleSprite1)
            .field("m_PuzzleSprite2", &Screen340::m_PuzzleSprite2)
            .field("m_PuzzleSprite3", &Screen340::m_PuzzleSprite3)
            .field("m_PuzzleSprite4", &Screen340::m_PuzzleSprite4)
            .field("m_PuzzleSprite5", &Screen340::m_PuzzleSprite5)
            .field("m_PuzzleSprite6", &Screen340::m_PuzzleSprite6)
            .field("m_PuzzleSprite7", &Screen340::m_PuzzleSprite7)
            .field("m_PuzzleSprite8", &Screen340::m_PuzzleSprite8)
            .field("m_PuzzleSprite9", &Screen340::m_PuzzleSprite9)
            .field("m_PuzzleSprite10", &Screen340::m_PuzzleSprite10)
            .field("m_PuzzleSprite11", &Screen340::m_PuzzleSprite11)
            .field("m_PuzzleSprite12", &Screen340::m_PuzzleSprite12)
            .field("m_PuzzleSprite13", &Screen340::m_PuzzleSprite13)
            .field("m_PuzzleSprite14", &Screen340::m_PuzzleSprite14)
            .field("m_PuzzleSprite15", &Screen340::m_PuzzleSprite15)
            .field("m_PuzzleSprite16", &Screen340::m_PuzzleSprite16)
            .field("m_PuzzleSprite17", &Screen340::m_PuzzleSprite17)
            .field("m_PuzzleStatus", &Screen340::m_PuzzleStatus)
            .field("m_PuzzleParts1Obj", &Screen340::m_PuzzleParts1Obj)
            .field("m_PuzzleParts2Obj", &Screen340::m_PuzzleParts2Obj)
            .field("m_NejiImageObj", &Screen340::m_NejiImageObj)
            .field("m_LockImageObj", &Screen340::m_LockImageObj)
            .field("m_BallRawImageObj", &Screen340::m_BallRawImageObj)
            .field("m_BallObj", &Screen340::m_BallObj)
            .field("m_GoalBallRawImageObj", &Screen340::m_GoalBallRawImageObj)
            .field("m_BackButtonObj", &Screen340::m_BackButtonObj)
            .field("m_iPhoneXBGObj", &Screen340::m_iPhoneXBGObj)
            .field("m_BallPath", &Screen340::m_BallPath)
            .handler<&Screen340::OnPuzzleButton>("OnPuzzleButton")
            .handler<&Screen340::OnPuzzleParts1Button>("OnPuzzleParts1Button")
            .handler<&Screen340::OnPuzzleParts2Button>("OnPuzzleParts2Button")
            .handler<&Screen340::OnPuzzleNejiPartsButton>("OnPuzzleNejiPartsButton")
            .handler<&Screen340::OnBackButton>("OnBackButton");
    }

    // Changing this also means changing the sprite members, their table and the length of the
    // solved strings.
    static constexpr int kTiles = 17;
    // Positions run from 0 to 3; 0 is accepted as right for each tile.
    static constexpr int kPositions = 4;
    // These three are tile indexes, not counts: tile 2 is the third tile.
    static constexpr int PARTS1_BUTTON_NO = 2;
    static constexpr int PARTS_NEJI_BUTTON_NO = 10;
    static constexpr int PARTS2_BUTTON_NO = 14;
    // Pause between solving the board and the start of the rolling sound and movement.
    static constexpr float kBallWaitSeconds = 1.0f;
    // Also used as a plain delay when there is no ball object or path to animate.
    static constexpr float kBallRollSeconds = 4.0f;
    static constexpr int kBallPathResolution = 10;

    // The track, in the local coordinates of the ball's parent.
    static std::vector<Vec3> DefaultBallPath();

    // One image per tile, in tile order; DrawTile picks the entry by tile number.
    std::vector<Image*> m_PuzzleImage;
    // Pictures of tile 0, one per position. The lists that follow belong to tiles 1 to 16 in the
    // same way.
    std::vector<Sprite> m_PuzzleSprite1;
    std::vector<Sprite> m_PuzzleSprite2;
    std::vector<Sprite> m_PuzzleSprite3;
    std::vector<Sprite> m_PuzzleSprite4;
    std::vector<Sprite> m_PuzzleSprite5;
    std::vector<Sprite> m_PuzzleSprite6;
    std::vector<Sprite> m_PuzzleSprite7;
    std::vector<Sprite> m_PuzzleSprite8;
    std::vector<Sprite> m_PuzzleSprite9;
    std::vector<Sprite> m_PuzzleSprite10;
    std::vector<Sprite> m_PuzzleSprite11;
    std::vector<Sprite> m_PuzzleSprite12;
    std::vector<Sprite> m_PuzzleSprite13;
    std::vector<Sprite> m_PuzzleSprite14;
    std::vector<Sprite> m_PuzzleSprite15;
    std::vector<Sprite> m_PuzzleSprite16;
    std::vector<Sprite> m_PuzzleSprite17;
    // Current position of each tile. It must keep kTiles entries, because the methods check the
    // tile number against kTiles and not against the vector's size.
    std::vector<int> m_PuzzleStatus = std::vector<int>(kTiles, 0);
    GameObject* m_PuzzleParts1Obj = nullptr;
    GameObject* m_PuzzleParts2Obj = nullptr;
    // The screw over tile 10, visible while BALL_NEJI is off.
    GameObject* m_NejiImageObj = nullptr;
    GameObject* m_LockImageObj = nullptr;
    // The resting ball, hidden when the run starts and m_BallObj takes its place.
    GameObject* m_BallRawImageObj = nullptr;
    GameObject* m_BallObj = nullptr;
    // The ball at the end of the track, swapped in for m_BallObj on arrival.
    GameObject* m_GoalBallRawImageObj = nullptr;
    // Hidden during the run and shown again by BallArrived.
    GameObject* m_BackButtonObj = nullptr;
    // Shown only for the length of the run, and only when onAspect919 is set.
    GameObject* m_iPhoneXBGObj = nullptr;
    // Registered as a field, so the built-in track is just the starting value.
    std::vector<Vec3> m_BallPath = DefaultBallPath();

    // The tile number comes from the button; one outside 0 to 16 is ignored by ButtonProc.
    void OnPuzzleButton(int _buttonNo);
    void OnPuzzleParts1Button();
    void OnPuzzleParts2Button();
    void OnPuzzleNejiPartsButton();
    void OnBackButton();

    // Turns one tile without looking at SHIKAKE9 or the screw, so callers must test those first.
    void ButtonProc(int _buttonNo);
    void CheckAngo();
    // Expects SHIKAKE9 to be saved already, as CheckAngo does, since OnBackButton and the tile
    // handlers depend on it.
    void BallAnime();

protected:
    void awake() override;
    void onDestroy() override;

private:
    // Shared by both loose pieces, which differ only in item, tile and object.
    void PlacePiece(int itemId, int tileNo, GameObject* pieceObj);
    void DrawTile(int tileNo);
    // Last step of the sequence and the only one that opens the lock.
    void BallArrived();
};

}  // namespace fw
