#pragma once

// What a boss pays and what skipping it costs. Both grow from one band of twenty levels to the next.

constexpr int BossBand(int level) { return level / 20; }

// `wins` includes the present one.
constexpr int BossGift(int band, int wins) { return wins >= 3 ? 50 : (band + 1) * 100 / wins; }

constexpr int BossSkipPrice(int band) { return band * 1500; }
