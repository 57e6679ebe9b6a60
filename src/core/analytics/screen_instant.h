/*
 * Holds the screen names as constants, so that callers share one spelling. Each is a plain C
 * string, which converts to the string_view that LogScreen takes.
 */
#pragma once

// The names under which screens are reported.
namespace ScreenInstant {

constexpr auto Screen_World_Map = "screen_world_map";
constexpr auto Screen_Menu_PVP = "screen_menu_pvp";
constexpr auto Screen_Challenge_Time_Menu = "screen_challenge_time_menu";
constexpr auto Screen_Level_Normal = "screen_level_normal";
constexpr auto Screen_Level_Challenge_Time = "screen_level_challenge_time";
constexpr auto Screen_Arena_Level = "screen_arena_level";
constexpr auto Screen_Level_Challenge_Boss = "screen_level_challenge_boss";

}  // namespace ScreenInstant
