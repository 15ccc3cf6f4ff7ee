/*
 * Runs the track puzzle from loading to the rolling ball. awake reads the tile positions from
 * ApplicationController::tamaPuzzle, and onDestroy writes them back. Each turn or placed piece
 * changes m_PuzzleStatus, redraws that tile and calls CheckAngo, which compares the whole board
 * with the solved strings. A match saves SHIKAKE9, which stops further tile input, and starts
 * BallAnime; the lock opens only in BallArrived at the end of that sequence.
 */
#include "screens/Screen340.h"

#include <string>

#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "screens/Progress.h"
#include "screens/PuzzleDigits.h"
#include "screens/ScreenCommands.h"
#include "screens/ScreenParts.h"
#include "screens/TapAnswer.h"
#include "state/ApplicationController.h"

namespace fw {

namespace {
// Tiles 11 and 14 are straight pieces, right in either of two positions.
constexpr const char* kSolvedBoards[] = {
    "00000000000000000",
    "00000000000200000",
    "00000000000000200",
    "00000000000200200",
};

using Sprites = std::vector<Sprite> Screen340::*;
// Maps a tile index to the member holding its pictures. Members count from 1 and tiles from 0, so
// tile 10 uses m_PuzzleSprite11; the order here must follow the tile order.
constexpr Sprites kTileSprites[Screen340::kTiles] = {
    &Screen340::m_PuzzleSprite1,  &Screen340::m_PuzzleSprite2,  &Screen340::m_PuzzleSprite3,
    &Screen340::m_PuzzleSprite4,  &Screen340::m_PuzzleSprite5,  &Screen340::m_PuzzleSprite6,
    &Screen340::m_PuzzleSprite7,  &Screen340::m_PuzzleSprite8,  &Screen340::m_PuzzleSprite9,
    &Screen340::m_PuzzleSprite10, &Screen340::m_PuzzleSprite11, &Screen340::m_PuzzleSprite12,
    &Screen340::m_PuzzleSprite13, &Screen340::m_PuzzleSprite14, &Screen340::m_PuzzleSprite15,
    &Screen340::m_PuzzleSprite16, &Screen340::m_PuzzleSprite17,
};
}  // namespace

// Corners are rounded by extra points: the first run goes down at x 211.5, then bends through
// (202.3, 97.2) to (182.0, 87.1) and continues left.
std::vector<Vec3> Screen340::DefaultBallPath() {
    return {
        {211.5f, 189.8f},  {211.5f, 120.6f},   {202.3f, 97.2f},    {182.0f, 87.1f},
        {135.2f, 87.1f},   {117.9f, 96.2f},    {109.8f, 116.6f},   {109.8f, 160.3f},
        {99.7f, 183.7f},   {89.6f, 189.8f},    {24.9f, 189.8f},    {9.8f, 176.7f},
        {4.8f, 164.6f},    {4.8f, 109.0f},     {-17.4f, 87.8f},    {-181.4f, 87.8f},
        {-201.9f, 109.5f}, {-201.9f, 172.2f},  {-182.6f, 190.3f},  {-117.5f, 190.3f},
        {-99.4f, 167.3f},  {-99.4f, 3.3f},     {-121.1f, -18.4f},  {-187.4f, -18.4f},
        {-201.9f, -34.1f}, {-201.9f, -101.6f}, {-182.6f, -120.9f}, {-15.0f, -120.9f},
        {3.1f, -104.1f},   {6.7f, -31.8f},     {33.2f, -16.7f},    {190.9f, -16.7f},
        {211.9f, -36.3f},  {211.9f, -99.4f},   {192.1f, -119.2f},  {108.5f, -120.0f},
    };
}

void Screen340::awake() {
    // Replaces whatever the template put in m_PuzzleStatus. The highest position passed is 3, one
    // less than kPositions. The tiles can be drawn only after this.
    m_PuzzleStatus = PuzzleDigits::read(ApplicationController::tamaPuzzle, kTiles, kPositions - 1);
    for (int t = 0; t < kTiles; ++t) DrawTile(t);
    // A placed piece is recognised by its item state, so no separate flag is kept for it.
    ScreenParts::show(m_PuzzleParts1Obj,
                      Progress::itemIs(Const::Item::TAMA_PUZZLE1, Const::ItemInfo::DELETE_ITEM));
    ScreenParts::show(m_PuzzleParts2Obj,
                      Progress::itemIs(Const::Item::TAMA_PUZZLE2, Const::ItemInfo::DELETE_ITEM));
    ScreenParts::show(m_NejiImageObj, Progress::eventOff(Const::Event::BALL_NEJI));
    ScreenParts::show(m_BallObj, false);
    ScreenParts::show(m_GoalBallRawImageObj, false);
    ScreenParts::show(m_iPhoneXBGObj, false);
}

// The only place that writes the board back; until then turns exist only in m_PuzzleStatus.
void Screen340::onDestroy() {
    ApplicationController::tamaPuzzle = PuzzleDigits::join(m_PuzzleStatus);
}

void Screen340::DrawTile(int tileNo) {
    if (tileNo < 0 || tileNo >= kTiles) return;
    // The position doubles as the index into the tile's own sprite list, so each list needs its
    // pictures in turning order.
    ScreenParts::setSprite(ScreenParts::at(m_PuzzleImage, tileNo), this->*kTileSprites[tileNo],
                           m_PuzzleStatus[static_cast<std::size_t>(tileNo)]);
}

void Screen340::ButtonProc(int _buttonNo) {
    if (_buttonNo < 0 || _buttonNo >= kTiles) return;
    ScreenCommands::playButtonTap(*this);
    int& position = m_PuzzleStatus[static_cast<std::size_t>(_buttonNo)];
    // Wraps after the last position: 2 becomes 3, and 3 becomes 0.
    position = position + 1 > kPositions - 1 ? 0 : position + 1;
    DrawTile(_buttonNo);
    CheckAngo();
}

void Screen340::OnPuzzleButton(int _buttonNo) {
    // SHIKAKE9 is saved before the ball starts, so the board is already frozen during the roll.
    if (Progress::eventOn(Const::Event::SHIKAKE9)) return;
    ButtonProc(_buttonNo);
}

// Handles a tap on a spot that starts without its tile: an already placed piece turns like any
// other tile, a selected one is laid down, and anything else is refused. tileNo is not range
// checked here; the callers pass the fixed numbers 2 and 14.
void Screen340::PlacePiece(int itemId, int tileNo, GameObject* pieceObj) {
    if (Progress::eventOn(Const::Event::SHIKAKE9)) return;
    if (Progress::itemIs(itemId, Const::ItemInfo::DELETE_ITEM)) {
        ButtonProc(tileNo);
        return;
    }
    // A piece held but not selected in the bar does nothing, without a sound.
    if (!Progress::itemIs(itemId, Const::ItemInfo::SELECT_ITEM)) {
        TapAnswer::refused();
        return;
    }
    ScreenCommands::playButtonTap(*this);
    ScreenCommands::toGame(*this, "DeleteItem", itemId);
    ScreenParts::show(pieceObj, true);
    // A new piece starts at position 0, which is right for every tile, so placing the last one can
    // solve the board at once; hence the check below.
    m_PuzzleStatus[static_cast<std::size_t>(tileNo)] = 0;
    DrawTile(tileNo);
    CheckAngo();
}

void Screen340::OnPuzzleParts1Button() {
    PlacePiece(Const::Item::TAMA_PUZZLE1, PARTS1_BUTTON_NO, m_PuzzleParts1Obj);
}

void Screen340::OnPuzzleParts2Button() {
    PlacePiece(Const::Item::TAMA_PUZZLE2, PARTS2_BUTTON_NO, m_PuzzleParts2Obj);
}

void Screen340::OnPuzzleNejiPartsButton() {
    if (Progress::eventOn(Const::Event::SHIKAKE9)) return;
    if (!Progress::eventOff(Const::Event::BALL_NEJI)) {
        ButtonProc(PARTS_NEJI_BUTTON_NO);
        return;
    }
    // While the screw is in, a tap opens the screw's own screen instead of turning tile 10.
    ScreenCommands::goTo(*this, "PanelWall3", 344);
}

void Screen340::CheckAngo() {
    // The joined string has one digit per tile, so the character at index 11 is the position of
    // tile 11.
    const std::string board = PuzzleDigits::join(m_PuzzleStatus);
    for (const char* solved : kSolvedBoards) {
        if (board == solved) {
            // Saved before the animation so that taps during the roll find the event on and cannot
            // start a second run.
            ScreenCommands::saveEvent(*this, Const::Event::SHIKAKE9);
            BallAnime();
            return;
        }
    }
}

// Builds the run as one sequence: a 1 second wait, the sound, a 4 second roll, then BallArrived
// about 5 seconds after the start. The back button is hidden until the ball is in.
void Screen340::BallAnime() {
    ScreenParts::show(m_BackButtonObj, false);
    if (ApplicationController::onAspect919) ScreenParts::show(m_iPhoneXBGObj, true);
    ScreenParts::show(m_BallRawImageObj, false);
    ScreenParts::show(m_BallObj, true);

    // Owned by the screen: leaving mid-run kills the rest, and the lock stays shut.
    auto& tweens = world().tweens();
    auto run = tweens.sequence(&gameObject());
    run.appendInterval(kBallWaitSeconds);
    run.appendCallback([this] { ScreenCommands::playSound(*this, "PlayTamaRollSound"); });
    if (m_BallObj != nullptr && !m_BallPath.empty()) {
        run.append(tweens.pathLocal(*m_BallObj, m_BallPath, kBallRollSeconds, kBallPathResolution));
    } else {
        // Without a ball or a path the same time still passes, so BallArrived is reached and the
        // lock opens as usual.
        run.appendInterval(kBallRollSeconds);
    }
    run.appendCallback([this] { BallArrived(); });
    run.play();
}

void Screen340::BallArrived() {
    ScreenCommands::unlock(*this, m_LockImageObj);
    ScreenParts::show(m_BallObj, false);
    ScreenParts::show(m_GoalBallRawImageObj, true);
    ScreenParts::show(m_BackButtonObj, true);
    ScreenParts::show(m_iPhoneXBGObj, false);
}

void Screen340::OnBackButton() {
    // Once solved, the way back leads to 342 instead of the distant board view 330.
    ScreenCommands::goTo(*this, "PanelWall3",
                         Progress::eventOn(Const::Event::SHIKAKE9) ? 342 : 330);
}

}  // namespace fw
