#pragma once

#include "base/log.h"
#include "engine/scene/schema.h"
#include "engine/scene/singleton.h"

// Holds the place of a social login, which the game does not have.
class FacebookManagerCustom : public Singleton<FacebookManagerCustom> {
public:
    static void Describe(Schema<FacebookManagerCustom>& schema) {
        schema.Handler("InitCallback", &InitCallback).Handler("OnLoginComplete", &OnLoginComplete);
    }

    static void InitCallback() { Log::Debug("InitCallback"); }
    static void OnLoginComplete() { Log::Debug("OnLoginComplete"); }
};
