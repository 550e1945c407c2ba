// What the table knows one of its pictures to show: the redraw it last laid there, and the
// parts it drew otherwise since. It holds only while the picture and the card sheet are as the
// table's own drawing left them; any other drawing, anywhere, makes it unknown again.
#pragma once

#include "platform/DirtyRegion.h"
#include "platform/Surface.h"
#include "table/RedrawPlan.h"

#include <cstdint>

namespace table {

class KnownPicture {
public:
    bool Holds(const platform::Surface& image, const platform::Surface& sheet) const {
        return revision_ != 0 && image.Revision() == revision_ && sheet.Revision() == sheet_;
    }
    const RedrawPlan& Plan() const { return plan_; }

    // `image` shows `plan` laid on bare table, whole.
    void Learn(const RedrawPlan& plan, const platform::Surface& image,
               const platform::Surface& sheet) {
        plan_ = plan;
        drawnSince_ = {};
        revision_ = image.Revision();
        sheet_ = sheet.Revision();
    }
    // `image` shows what `other` knows of its own picture.
    void LearnFrom(const KnownPicture& other, const platform::Surface& image) {
        *this = other;
        revision_ = image.Revision();
    }
    // Something else was drawn into `image`, within `area`.
    void Drew(const platform::Rect& area, const platform::Surface& image) {
        drawnSince_.Add(platform::Intersect(area, image.ClipRect()));
        revision_ = image.Revision();
    }
    void Drew(const platform::DirtyRegion& areas, const platform::Surface& image) {
        for (const platform::Rect& area : areas)
            Drew(area, image);
    }
    // `card` was laid on `image` over everything, where no layer of the stock lies: the
    // redraw laid there gains it as its last card.
    void Laid(const Layer& card, const platform::Surface& image) {
        plan_.AddCard(card);
        revision_ = image.Revision();
    }
    // `image` was drawn into only where drawings noted before (or after) lie.
    void Kept(const platform::Surface& image) { revision_ = image.Revision(); }
    const platform::DirtyRegion& DrawnSince() const { return drawnSince_; }
    // Where the picture can differ from `next` laid on bare table.
    platform::DirtyRegion ChangesFor(const RedrawPlan& next, const platform::Surface& image) const {
        platform::DirtyRegion changes = drawnSince_;
        plan_.AddDifferences(next, image.ClipRect(), changes);
        return changes;
    }

private:
    RedrawPlan plan_;
    platform::DirtyRegion drawnSince_;
    std::uint64_t revision_ = 0; // Surface stamps start at 1
    std::uint64_t sheet_ = 0;
};

} // namespace table
