#pragma once

class Label;

// Writes a price on a button, in a warning colour when the player's gold does not cover it.
void ShowPriceOn(Label& tag, int price);
