/*
 * Lists the challenge button and the challenge hub for the scene schema.
 */
#include "engine/scene/schema.h"
#include "meta/challenges/button_challenge_mode.h"
#include "meta/challenges/dialog_challenge.h"

namespace {

const Components<ButtonChallengeMode, DialogChallenge> challenges;

}  // namespace
