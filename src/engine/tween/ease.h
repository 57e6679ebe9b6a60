#pragma once

class Data;

enum class Ease { Linear, In, Out, InOut, InBack, OutBack, Spring, OutBounce, InOutBounce, Shake };

// How far a move has come, from 0 to 1, at that fraction of its time. Some overshoot on the way, and Shake
// swings around its start and ends there.
float Eased(Ease ease, float time);

// By name: "OutBounce".
void Read(const Data& data, Ease& ease);
