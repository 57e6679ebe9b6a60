#pragma once

// The tickets of the golem challenge. Only a win costs one.
namespace GolemTickets {

constexpr int full = 2;
constexpr int refillPrice = 600;

int Left();
void Fill();
void GrantOnce();
void Spend();
// Notes the day, if no ticket is left.
void StampIfOut();
// Once the tickets have run out for the first time, they come back once on each calendar day.
void RefillDaily();
// False, and nothing changes, when the gold does not cover it.
bool BuyRefill();

}  // namespace GolemTickets
