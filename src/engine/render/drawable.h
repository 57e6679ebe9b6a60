#pragma once

#include "engine/scene/component.h"

class Painter;

// A component that is seen while it is live. Farther objects are drawn first, and equally far ones in the
// order of the tree.
class Drawable : public Component {
public:
    Color color;

    static void Describe(Schema<Drawable>& schema);

    // In the object's own coordinates. Drawing changes nothing in the game: most frames of a test are not
    // drawn.
    virtual void Draw(Painter& painter) = 0;

private:
    friend class Renderer;

    // Where it was shown before the latest step, for displays that show frames in between.
    Transform earlierPlace;
    long earlierFrame = -1;
};
