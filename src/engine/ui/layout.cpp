/*
 * Measures the active children, then walks a pen over them from the top left, centring each in its
 * cell and starting a new line after a set count. The extent reached so far places the next line
 * and finally sizes the object.
 */
#include "engine/ui/layout.h"

#include "engine/scene/schema.h"

void Read(const Data& data, Layout::Kind& kind) {
    kind = Layout::Kind(ReadChoice(data, {"Row", "Column", "Grid"}));
}

void Layout::Describe(Schema<Layout>& schema) {
    schema.Field("kind", &Layout::kind)
        .Field("columns", &Layout::columns)
        .Field("spacing", &Layout::spacing)
        .Field("padding", &Layout::padding);
}

void Layout::Arrange() {
    std::vector<SceneObject*> items;
    std::ranges::copy_if(Object().Children(), std::back_inserter(items), &SceneObject::IsActiveSelf);
    Vec2 largest{};
    for (const SceneObject* item : items) largest = glm::max(largest, item->Size());
    const int perRow = kind == Kind::Row      ? int(items.size())
                       : kind == Kind::Column ? 1
                                              : std::max(columns, 1);

    // From the top left corner, with y down.
    Vec2 pen = padding, extent = padding;
    for (int count = 0; SceneObject * item : items) {
        const Vec2 cell(kind == Kind::Row ? item->Size().x : largest.x,
                        kind == Kind::Column ? item->Size().y : largest.y);
        item->SetAnchor({0, 1});
        // The last term makes up for the pivot, so that the child's middle lands on the cell's.
        // With no padding, a first child of 100 by 40 in a cell as large, with pivot (0, 1), goes
        // to (50, -20) + (-50, 20) = (0, 0).
        item->SetLocalPosition((pen + cell / 2.f) * Vec2(1, -1) + (item->Pivot() - 0.5f) * item->Size());
        extent = glm::max(extent, pen + cell);
        pen =
            ++count % perRow == 0 ? Vec2(padding.x, extent.y + spacing.y) : pen + Vec2(cell.x + spacing.x, 0);
    }
    Object().SetSize(extent + padding);
}
