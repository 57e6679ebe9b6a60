#pragma once

#include "engine/scene/singleton.h"

// Asks once more before a revive is turned down.
class LostProgressDialog : public Singleton<LostProgressDialog> {
public:
    static void Describe(Schema<LostProgressDialog>& schema);

    void ButtonYes();
    void ButtonX();
};
