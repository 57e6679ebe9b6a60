/*
 * Names the six components of the time challenges in one constant list, from the menu and its
 * cards to the victory dialog.
 */
#include "engine/scene/schema.h"
#include "level/challenge/challenge_marker.h"
#include "level/challenge/challenge_tutorial.h"
#include "level/challenge/challenge_ui_manager.h"
#include "level/challenge/challengen_menu.h"
#include "level/challenge/challengen_ui.h"
#include "level/challenge/dialog_victory_challgenge.h"

const Components<ChallengeMarker, ChallengeTutorial, ChallengeUIManager, ChallengenMenu, ChallengenUI,
                 DialogVictoryChallgenge>
    timeChallenge;
