// Painting the screen image and the cursor's ring, taking presses and releases of any mouse
// button and the keys that play on the table.
#include "shell/window/TableView.h"

#include "shell/a11y/TableAccessible.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>
#include <optional>

namespace shell {

namespace {

std::optional<ui::CursorKey> CursorKeyOf(int key) {
    switch (key) {
    case Qt::Key_Left:
        return ui::CursorKey::Left;
    case Qt::Key_Right:
        return ui::CursorKey::Right;
    case Qt::Key_Up:
        return ui::CursorKey::Up;
    case Qt::Key_Down:
        return ui::CursorKey::Down;
    case Qt::Key_Home:
        return ui::CursorKey::Home;
    case Qt::Key_End:
        return ui::CursorKey::End;
    default:
        return std::nullopt;
    }
}

// The table's letters, from the commands' table. They avoid the letters of the typed credit
// word but for H, whose hint is harmless.
std::optional<ui::Command> TableCommandOf(int key, Qt::KeyboardModifiers modifiers) {
    modifiers &= ~Qt::KeypadModifier;
    if (key < Qt::Key_A || key > Qt::Key_Z ||
        (modifiers != Qt::NoModifier && modifiers != Qt::ShiftModifier))
        return std::nullopt;
    return ui::CommandOfLetter(static_cast<char>('A' + (key - Qt::Key_A)),
                               modifiers == Qt::ShiftModifier);
}

// Two game pixels: a bright line over the card's own outline and a dark one inside it, so the
// ring shows on the green, on a white card and on an inverted one alike.
void PaintRing(QPainter& painter, const QRect& rect) {
    const auto frame = [&](const QRect& r, const QColor& colour) {
        painter.fillRect(r.left(), r.top(), r.width(), 1, colour);
        painter.fillRect(r.left(), r.bottom(), r.width(), 1, colour);
        painter.fillRect(r.left(), r.top(), 1, r.height(), colour);
        painter.fillRect(r.right(), r.top(), 1, r.height(), colour);
    };
    frame(rect, TableView::kRingOuter);
    frame(rect.adjusted(1, 1, -1, -1), TableView::kRingInner);
}

} // namespace

TableView::TableView(ui::TForm1& form, QWidget* parent) : QWidget(parent), form_(form) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(ViewSizeFor(kMinZoom));
    fit_ = FitTable(sizeHint());
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

TableView::~TableView() {
    if (accessible_)
        accessible_->ForgetView();
}

void TableView::Show(platform::Surface& image) {
    surface_ = &image;
    update();
}

void TableView::SetPreferredZoom(double zoom) {
    preferredZoom_ = std::clamp(zoom, kMinZoom, kMaxZoom);
    // Before the window shows, the view takes its size from this.
    if (!isVisible())
        fit_ = FitTable(sizeHint());
    updateGeometry();
}

void TableView::UpdateGameRect(const platform::Rect& rect) {
    QRect area = fit_.ToView(rect.left, rect.top, rect.Width(), rect.Height());
    // A picture scaled smoothly reads a pixel beyond each edge.
    if (fit_.zoom != 1.0)
        area.adjust(-1, -1, 1, 1);
    update(area);
}

QRect TableView::GlobalRect(const platform::Rect& rect) const {
    const QRect area = fit_.ToView(rect.left, rect.top, rect.Width(), rect.Height());
    return {mapToGlobal(area.topLeft()), area.size()};
}

void TableView::SetCursorRect(const platform::Rect& rect) {
    const QRect next(rect.left, rect.top, rect.Width(), rect.Height());
    if (next == cursorRect_)
        return;
    if (cursorShown_) {
        UpdateGameRect({cursorRect_.left(), cursorRect_.top(), cursorRect_.right() + 1,
                        cursorRect_.bottom() + 1});
        UpdateGameRect(rect);
    }
    cursorRect_ = next;
}

void TableView::ShowCursorRing(bool shown) {
    if (shown == cursorShown_)
        return;
    cursorShown_ = shown;
    UpdateGameRect(
        {cursorRect_.left(), cursorRect_.top(), cursorRect_.right() + 1, cursorRect_.bottom() + 1});
}

void TableView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const TableFit fit = FitTable(size());
    if (fit.zoom == fit_.zoom && fit.origin == fit_.origin)
        return;
    fit_ = fit;
    update();
    if (onFitChanged)
        onFitChanged();
}

void TableView::paintEvent(QPaintEvent* event) {
    if (!surface_)
        return;
    if (onScaleMismatch && WantedScale() != surface_->Scale())
        onScaleMismatch();
    QPainter painter(this);
    // Every way below paints the screen from its pieces, so a flight's frames may leave the
    // screen image behind.
    form_.table.LetViewComposeFlights(true);
    const QRect tableArea(fit_.origin, fit_.Size());
    if (fit_.zoom == 1.0 && fit_.origin.isNull()) {
        // The picture's pixels are the screen's: each changed part is a plain copy, and cards
        // far apart on the table repaint apart.
        if (CopyStraightIntoTarget(painter, event->region()))
            return;
        for (const QRect& area : event->region())
            ForEachBand(area, BandRows(), [&](const QRect& band) { PaintGameArea(painter, band); });
        return;
    }
    // The view around the table is the table's own green.
    for (const QRect& around : event->region() - QRegion(tableArea))
        painter.fillRect(around, QColor::fromRgb(platform::kOpaque | platform::clGreen));
    // Only when the screen's density and the zoom differ from the picture's does this scale
    // anything.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const QRect& area : event->region())
        ForEachBand(area.intersected(tableArea), BandRows(),
                    [&](const QRect& shown) { PaintZoomedArea(painter, shown); });
}

void TableView::PaintZoomedArea(QPainter& painter, const QRect& shown) {
    painter.resetTransform();
    painter.setClipRect(shown);
    painter.translate(fit_.origin);
    painter.scale(fit_.zoom, fit_.zoom);
    // The game's pixels that the part shows, whole, and one more on every side: a picture
    // scaled smoothly reads its neighbours, so parts painted apart meet without a seam.
    const QRectF game = QRectF(shown.translated(-fit_.origin));
    const int left = static_cast<int>(std::floor(game.left() / fit_.zoom)) - 1;
    const int top = static_cast<int>(std::floor(game.top() / fit_.zoom)) - 1;
    const int right = static_cast<int>(std::ceil(game.right() / fit_.zoom)) + 1;
    const int bottom = static_cast<int>(std::ceil(game.bottom() / fit_.zoom)) + 1;
    PaintGameArea(painter, QRect(left, top, right - left, bottom - top)
                               .intersected(QRect(0, 0, surface_->Width(), surface_->Height())));
}

bool TableView::CopyStraightIntoTarget(QPainter& painter, const QRegion& region) {
    // Qt's drawing of a picture costs as much again as the copy it makes, for every band of
    // every part: at a large size, most of a frame. Where the painter writes into a plain
    // picture, the rows are copied there at once.
    QPaintEngine* const engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || !engine->paintDevice() ||
        engine->paintDevice()->devType() != QInternal::Image)
        return false;
    auto* const target = static_cast<QImage*>(engine->paintDevice());
    if (target->format() != QImage::Format_RGB32 && target->format() != QImage::Format_ARGB32 &&
        target->format() != QImage::Format_ARGB32_Premultiplied)
        return false;
    const QTransform transform = painter.deviceTransform();
    const int scale = surface_->Scale();
    if (transform.type() > QTransform::TxScale || transform.m11() != scale ||
        transform.m22() != scale || transform.dx() != std::floor(transform.dx()) ||
        transform.dy() != std::floor(transform.dy()))
        return false;
    const QPoint offset(static_cast<int>(transform.dx()), static_cast<int>(transform.dy()));
    const QRect table(0, 0, surface_->Width(), surface_->Height());
    const QRect targetRect(QPoint(0, 0), target->size());
    for (const QRect& area : region) {
        const QRect game = area.intersected(table);
        if (!game.isEmpty() &&
            !targetRect.contains(QRect(game.topLeft() * scale + offset, game.size() * scale)))
            return false;
    }
    // The painter began on these very pixels, so reading them never makes a copy of its own.
    uchar* const bits = const_cast<uchar*>(target->constBits());
    const qsizetype stride = target->bytesPerLine() / 4;
    for (const QRect& area : region) {
        const QRect game = area.intersected(table);
        if (game.isEmpty())
            continue;
        LayOutScreen(game,
                     reinterpret_cast<platform::DevicePixel*>(bits) +
                         (game.top() * scale + offset.y()) * stride + game.left() * scale +
                         offset.x(),
                     stride);
        if (cursorShown_ && game.intersects(cursorRect_)) {
            painter.save();
            painter.setClipRect(game);
            PaintRing(painter, cursorRect_);
            painter.restore();
        }
    }
    return true;
}

void TableView::LayOutScreen(const QRect& game, platform::DevicePixel* at, qsizetype stride) const {
    const int scale = surface_->Scale();
    form_.table.ForEachScreenPiece(
        {game.left(), game.top(), game.right() + 1, game.bottom() + 1},
        [&](const platform::Surface& source, const platform::Rect& from, const platform::Rect& to) {
            source.CopyOut(
                from, at + (to.top - game.top()) * scale * stride + (to.left - game.left()) * scale,
                stride);
        });
}

int TableView::BandRows() const {
    // Qt hands a drawing of 96 device rows or more to its thread pool in pieces, and at
    // a large size waking the pool for every part of a frame costs more than the copy
    // itself: parts of fewer rows are copied at once on this thread.
    constexpr qreal kRowsCopiedAtOnce = 64;
    return std::max(1, static_cast<int>(kRowsCopiedAtOnce / devicePixelRatioF()));
}

void TableView::ForEachBand(const QRect& area, int rows,
                            const std::function<void(const QRect&)>& paint) {
    for (int top = area.top(); top <= area.bottom(); top += rows)
        paint(QRect(area.left(), top, area.width(), std::min(rows, area.bottom() + 1 - top)));
}

void TableView::PaintGameArea(QPainter& painter, const QRect& area) {
    // Beyond the table the view is the table's own green.
    const QRect shown = area.intersected(QRect(0, 0, surface_->Width(), surface_->Height()));
    for (const QRect& around : QRegion(area) - QRegion(shown))
        painter.fillRect(around, QColor::fromRgb(platform::kOpaque | platform::clGreen));
    if (shown.isEmpty())
        return;
    // The screen's pieces are laid out whole first, in rows as Qt reads them, so that a
    // picture scaled smoothly reads every neighbour the part holds.
    const int scale = surface_->Scale();
    QImage part(shown.width() * scale, shown.height() * scale, QImage::Format_RGB32);
    if (part.isNull())
        return;
    part.setDevicePixelRatio(scale);
    LayOutScreen(shown, reinterpret_cast<platform::DevicePixel*>(part.bits()),
                 part.bytesPerLine() / 4);
    painter.drawImage(QRectF(shown), part, QRectF(part.rect()));
    if (cursorShown_ && shown.intersects(cursorRect_))
        PaintRing(painter, cursorRect_);
}

void TableView::mousePressEvent(QMouseEvent* event) {
    ShowCursorRing(false);
    // On a denser screen or a larger table a press lands between the game's pixels; it
    // belongs to the one whose square holds it, never to the next one over.
    const QPoint at = fit_.ToGame(event->position());
    if (onMouseDown)
        onMouseDown(at.x(), at.y());
}

void TableView::mouseReleaseEvent(QMouseEvent* event) {
    // In the game's pixels as the press; the view holds the mouse from its press on, so a
    // release outside the window comes here too.
    const QPoint at = fit_.ToGame(event->position());
    if (onMouseUp)
        onMouseUp(at.x(), at.y());
}

void TableView::keyPressEvent(QKeyEvent* event) {
    if (const auto key = CursorKeyOf(event->key());
        key && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        ShowCursorRing(true);
        if (onCursorKey)
            onCursorKey(*key);
        return;
    }
    // The panel lies on the table: what its buttons leave of a key comes here, but the letters
    // are the table's own, and only while it holds the keys.
    if (const auto command = TableCommandOf(event->key(), event->modifiers());
        command && hasFocus()) {
        // The keys that move the cursor show where it went.
        if (ui::RowOf(*command).letter.movesCursor)
            ShowCursorRing(true);
        if (onTableCommand)
            onTableCommand(*command);
        return;
    }
    if (event->key() == Qt::Key_Escape &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && hasFocus()) {
        if (onEscape)
            onEscape();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (onPress)
            onPress();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void TableView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    if (onFocusIn)
        onFocusIn();
}

} // namespace shell
