#pragma once

#include "engine/scene/component.h"

class Label;

// Downloads the monster file into the data folder. A failure leaves the old one there.
class ManagerAssetBundle : public Component {
public:
    static void Describe(Schema<ManagerAssetBundle>& schema);
    void OnStart() override;

private:
    Routine Download();

    Ref<Label> textProgress;
};
