#pragma once

#include "engine/scene/component.h"

class Label;

// Shows a stored number. It keeps no total: whoever changes the number has it read again.
class StoredCounter : public Component {
public:
    explicit StoredCounter(const char* storedKey) : key(storedKey) {}

    void Refresh();
    // The number swells for a moment.
    void ShowEffect();
    void Pop(float scale);

    void OnEnable() override { Refresh(); }
    void OnStart() override { Refresh(); }

protected:
    Ref<Label> label;

private:
    const char* key;
};
