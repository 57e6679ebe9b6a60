#pragma once

// Turns the time between shown frames into fixed steps.
class Pacer {
public:
    // After a stall the game slows down for a moment, rather than leaping ahead unseen.
    static constexpr int mostStepsAtOnce = 4;

    // How many steps are due after that many more seconds.
    int StepsAfter(double seconds);
    // How much of the next step has passed.
    float Progress() const { return float(owed); }

private:
    double drift = 0;
    double owed = 0;  // in steps
};
