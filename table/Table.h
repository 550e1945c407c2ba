// The picture side of the form: the four surfaces, the row pitch, the flight plan and the
// holes of the closing-up, and every drawing the table makes. It reads the game state and
// never changes the rules' fields.
#pragma once

#include "game/GameState.h"
#include "platform/Surface.h"
#include "table/Geometry.h"
#include "table/KnownPicture.h"
#include "table/RedrawPlan.h"

#include <array>
#include <functional>

namespace table {

enum class ClosingUpStep { Running, Refill, Finished };

// Where each flying card (1..5) lies in a frame; index 0 is unused.
using FlightCards = std::array<platform::Rect, game::kGridColumns + 1>;

class Table {
public:
    Table();

    platform::Surface Image1; // the screen image
    platform::Surface Image2; // the back buffer: what lies behind a flight, and the hint
    platform::Surface Image3; // the snapshot behind a flight, when it needs a copy of its own
    platform::Surface Image4; // the card sheet; empty until one is given

    // The form's outer size, read at every use.
    int Width;
    int Height;

    int tatey = kMaxRowPitch;

    // Flight plan. Flying card i (1..5) is t1m[i] (suit) and t1s[i] (rank); index 0 is unused.
    int t1x1 = 0;
    int t1x2 = 0;
    int t1y1 = 0;
    int t1y2 = 0;
    std::array<int, game::kGridColumns + 1> t1m{};
    std::array<int, game::kGridColumns + 1> t1s{};
    int last = 0;
    bool timeon = false; // a flight is running

    // Holes of the closing-up, and one more than the holes counted at column 3 of the last row.
    int h2x1 = 0;
    int h2y1 = 0;
    int h2x2 = 0;
    int h2y2 = 0;
    int t2k = 0;

    // Draws from this card sheet from now on. When its scale differs from the surfaces', the
    // screen, back buffer and snapshot are made anew at its scale, bare table.
    void UseCardSheet(platform::Surface cardSheet);

    // --- Full redraw ---
    // The new game's picture: bare table everywhere and its fixed stock of backs.
    void ShowNewGame();
    // Whether the screen holds the new game's picture rather than a full redraw.
    bool ShowsNewGame() const { return showsNewGame_; }
    void hyouji(const game::GameState& state);
    // The full redraw in the back buffer alone, for the flight of the row about to be dealt;
    // the screen stays as it is. Where the back buffer rests, it is composed only within the
    // rectangle that flight will read, and not at all while the window composes flights over
    // a screen that shows it there: the first frame then takes the screen for the snapshot.
    void ComposeBehindNextRow(const game::GameState& state);
    int RowPitch(const game::GameState& state) const;

    // The back buffer as bare table, before the hint is composed in it.
    void ClearBackBuffer();
    // Nothing moves: the back buffer and the snapshot give back their memory until the next
    // drawing needs them (4.6 MiB each at scale 2). Every drawing that reads them makes them
    // afresh first.
    void Rest();
    // Whether the screen shows a full redraw that the back buffer gave back, holds only in
    // part or lacks the last small change of; ComposeBehindNextRow composes it again where the
    // next flight reads it, without a change on the screen.
    bool BackBufferResting() const { return backBufferResting_; }
    // Whether the back buffer still holds the last full redraw; a hint composes its own picture
    // there, and a refill holds the table only where it flies.
    bool BackBufferHoldsRedraw() const { return backBufferHoldsRedraw_; }

    // --- Hint display ---
    void ShowHint(const game::GameState& state);

    // --- Deal and refill flights ---
    // Plans the flight of the row just dealt and takes the snapshot behind it.
    void PlanDealFlight(const game::GameState& state);
    // Cards in the flight that Timer1 draws: the refill's two, or the deal's.
    int FlyingCards(const game::GameState& state, int timer2Tag) const;
    // The last card leaves after the others and flies its steps.
    static int FrameCount(int flyingCards) {
        return kFlightDepartureGap * (flyingCards - 1) + kFlightSteps;
    }
    void DrawFlightFrame(int frame, int flyingCards);
    platform::Rect FlightRect() const;
    // The picture behind the flight, within FlightRect(): the back buffer as the flight was
    // planned, its stock's top back wiped. The flight keeps it in the back buffer itself; this
    // makes it a copy of its own, as when anything else is drawn while the flight runs.
    const platform::Surface& Snapshot();

    // --- The screen behind a flight ---
    // Lets every frame of a flight after its first leave the screen image behind: the frame
    // only marks where the screen changes, and the window composes those parts itself from
    // ForEachScreenPiece, sparing the screen image a copy of every changed pixel. Any other
    // drawing, and CatchUpScreen, bring the screen image up to the frame first.
    void LetViewComposeFlights(bool let);
    bool ScreenBehind() const { return screenBehind_; }
    // Brings the screen image up to the frame shown, marking nothing changed that was not.
    void CatchUpScreen();
    // The screen's picture within `part` as pieces that do not overlap: each shows `from` of
    // `source` at `to` (rectangles of one size), and together they cover `part` within the
    // table. While the screen image is behind, the flight's parts come from the snapshot and
    // the cards' faces.
    using ScreenPiece = std::function<void(const platform::Surface& source,
                                           const platform::Rect& from, const platform::Rect& to)>;
    void ForEachScreenPiece(const platform::Rect& part, const ScreenPiece& piece) const;

    // --- Closing-up ---
    void SetHoles(const game::Removal& removal);
    ClosingUpStep ClosingUpTick(const game::GameState& state);
    // The hand-off to the refill flight: stock band, refill cards, plan and snapshot.
    void PlanRefill(const game::GameState& state);

private:
    // The full redraw's layers at the row pitch tatey: the cards of the table, marked ones
    // inverted, with the first card's corner at (left, top); the stock.
    void PlanCards(const game::GameState& state, int left, int top, RedrawPlan& plan) const;
    // Card `code` at `cell` as the full redraw lays it: with another card below, only its
    // strip, as the one below covers the rest.
    Layer CardLayer(game::Cell cell, int code, bool cardBelow,
                    platform::CopyMode mode = platform::CopyMode::SRCCOPY, int left = kTableLeft,
                    int top = kTableTop) const;
    void PlanStock(const game::GameState& state, RedrawPlan& plan) const;
    RedrawPlan PlanRedraw(const game::GameState& state) const;
    // Lays `plan` in the back buffer within `within`, again only where it differs from what
    // is known there: the back buffer then holds the full redraw there, and is known to.
    void ComposePlan(const RedrawPlan& plan, const platform::Rect& within);
    // Whether the screen image is known to show `plan` laid on bare table within `within`.
    bool ScreenShows(const RedrawPlan& plan, const Rect& within) const;
    // Lays `plan` in the back buffer within `areas` alone, each on bare table.
    void ComposeAreas(const RedrawPlan& plan, const platform::DirtyRegion& areas);
    // Lays `plan` on bare table onto the screen within `areas`, writing only what differs. It
    // is composed a strip of rows at a time in a picture of the strip's own size, so that the
    // back buffer is neither read nor made to take memory.
    void ComposeOntoScreen(const RedrawPlan& plan, const platform::DirtyRegion& areas);
    static constexpr int kComposeStripRows = 24;
    void TakeSnapshot();
    // A flight runs between the first card's cell (x1, y1) and the stock's top back (x2, y2).
    struct FlightEnds {
        int x1 = 0;
        int y1 = 0;
        int x2 = 0;
        int y2 = 0;
    };
    // The flight of the row dealt after `rows` rows, `stock` cards in the stock before it.
    FlightEnds DealFlightEnds(int rows, int stock, int columns) const;
    static platform::Rect FlightRectOf(const FlightEnds& ends);
    platform::Rect FlyingCardRect(int card, int frame) const;

    // Every drawing but a flight's frame and the snapshot calls this: what the next frame may
    // take for granted no longer holds, and a back buffer left for the next row's flight is
    // composed after all.
    void ForgetFrames() {
        ComposeDeferredBackBuffer();
        ForgetFlightFrames();
    }
    // All ForgetFrames does but the back buffer: for the plan of the flight it was left for.
    void ForgetFlightFrames() {
        CatchUpScreen();
        if (flightCardsUnnoted_)
            NoteFlightCards();
        // A flight's snapshot in the back buffer is about to be drawn over: it gets a copy of
        // its own first.
        if (snapshotPending_ || (snapshotInBackBuffer_ && timeon))
            MakeSnapshotOfItsOwn();
        snapshotInBackBuffer_ = false;
        flightShownSince_ = false;
        snapshotFresh_ = false;
        closingUpShown_ = false;
    }
    void MakeSnapshotOfItsOwn();
    // Composes the back buffer ComposeBehindNextRow left for the flight, if it did.
    void ComposeDeferredBackBuffer();
    // The first frame of a row's flight over a screen that shows the picture behind it: the
    // screen, its stock's top back wiped, is the snapshot, and the window composes the cards.
    void ShowFirstFrameOverTheScreen(const FlightCards& cards, int flyingCards);
    // The last frame's cards are where the screen differs from the snapshot.
    void NoteFlightCards();
    // The stock's top back wiped and the back beneath drawn whole, as after the flight; where
    // that drawing lies.
    platform::Rect WipeStockTop(platform::Surface& image) const;
    // Runs draw(), which draws on the screen image, leaving the window told of what it was
    // told of before alone: for a screen image brought to what the window shows already.
    template <typename Draw> void DrawOnScreenUntold(Draw draw);
    // The face of card `code` laid at `place`, drawn onto `image` only where it lies within
    // `area`.
    void DrawFacePart(platform::Surface& image, int code, const platform::Rect& place,
                      const platform::Rect& area) const;
    int FlyingCode(int card) const { return game::CardCode(t1m[card], t1s[card]); }
    // Where flying card `card`'s face is read from: the copied faces, or the sheet.
    struct Face {
        const platform::Surface* picture;
        platform::Rect cell;
    };
    Face FlyingFace(int card) const;
    // Flying card `card` laid at `place`, drawn onto `image` only within `area`.
    void DrawFlyingPart(platform::Surface& image, int card, const platform::Rect& place,
                        const platform::Rect& area) const;
    // Where flying card `card`'s face lies among the copied faces.
    static platform::Rect FlyingFaceCell(int card) { return CardRect(0, kCardHeight * (card - 1)); }
    // Copies the faces of flying cards 1 to `count` out of a packed card sheet, so that every
    // frame draws them with plain row copies rather than unpacking them again.
    void CopyFlyingFaces(int count);
    // The first frame of a flight, and every later one.
    void DrawFirstFlightFrame(const FlightCards& cards, int flyingCards);
    void DrawNextFlightFrame(const FlightCards& cards, int flyingCards);
    // A later frame left to the window: only the parts it changes are marked.
    void MarkNextFlightFrame(const FlightCards& cards, int flyingCards);
    // What a later frame changes: where each card that moved was and is no more (within the
    // flight, uncovered: the snapshot shows there again), and where it is now.
    struct FramePart {
        platform::Rect rect;
        bool uncovered = false;
    };
    struct FrameChanges {
        std::array<FramePart, 5 * (game::kGridColumns + 1)> parts{};
        int count = 0;
        std::array<bool, game::kGridColumns + 1> moved{};
    };
    FrameChanges ChangesOfFrame(const FlightCards& cards, int flyingCards) const;

    // Whether the last drawing was a flight's frame, whose cards lay at flightCardRects_: the
    // next frame then draws only where cards were and are.
    bool flightShownSince_ = false;
    // Whether the last drawing was the plan's snapshot: the back buffer is then the picture
    // behind the flight but for the stock's top, which the first frame wipes.
    bool snapshotFresh_ = false;
    // Whether the snapshot is still to be made: from the back buffer by the first frame, or a
    // copy of its own in Image3 should anything else be drawn first.
    bool snapshotPending_ = false;
    // Whether the back buffer is the snapshot, from the first frame on.
    bool snapshotInBackBuffer_ = false;
    // Whether the screen image is the snapshot within the flight: from a first frame shown over
    // the screen until it catches up.
    bool snapshotInScreen_ = false;
    // Whether ComposeBehindNextRow left the back buffer uncomposed, the screen showing
    // deferredPlan_ within deferredWithin_ where the flight reads it.
    bool backBufferDeferred_ = false;
    RedrawPlan deferredPlan_;
    Rect deferredWithin_;
    // Whether the last drawing was a closing-up tick, which drew closingUpCells_ (the card of
    // each cell in deal order, or kNoCard) in the screen's table band.
    bool closingUpShown_ = false;
    static constexpr int kNoCard = -1;
    using ClosingUpCells = std::array<int, game::kDeckSize + 1>;
    ClosingUpCells closingUpCells_{};
    FlightCards flightCardRects_{};
    // Flying card i's face at row i − 1, for the codes and the sheet stamp below.
    platform::Surface flyingFaces_;
    std::array<int, game::kGridColumns + 1> flyingFaceCodes_{};
    std::uint64_t flyingFacesSheet_ = 0;
    int flightCardsShown_ = 0;
    // What the screen and the back buffer are known to show, so that a redraw after a small
    // change draws and copies only what changed.
    KnownPicture screenKnown_;
    KnownPicture backKnown_;
    // Whether the screen's known picture still lacks the cards of the flight's last frame: the
    // flight is known to differ from the snapshot only where its cards lie.
    bool flightCardsUnnoted_ = false;
    bool viewComposesFlights_ = false;
    // Whether the screen image lacks the frames since it fell behind: it shows the snapshot
    // with the cards at screenImageCards_ over it, the window the cards at flightCardRects_.
    bool screenBehind_ = false;
    FlightCards screenImageCards_{};
    int screenImageCardCount_ = 0;
    bool backBufferHoldsRedraw_ = false;
    bool backBufferResting_ = false;
    bool showsNewGame_ = false;
};

} // namespace table
