#pragma once

#include <map>
#include <string>
#include <vector>

namespace Platform::Auth {

/// The game service's own achievements screen, as Google Play Games lays it over the game: a panel that
/// lists the achievements reported to the service with their progress, closed by its button. It sorts
/// above every canvas of the game.
class AchievementsScreenSim {
public:
    static constexpr int SortingOrder = 1000;
    static constexpr const char* Title = "Achievements";
    static constexpr const char* Empty = "No achievements yet";

    /// Shows the panel with the achievements (id → percent done), replacing one already open.
    static void Show(const std::map<std::string, double>& achievements);
    static bool IsOpen();
    static void Close();
    /// The lines the open panel lists, title first ("Achievements", "first_stage  100%" …); empty when
    /// it is closed.
    static std::vector<std::string> Lines();
    /// The line of one achievement.
    static std::string Line(const std::string& id, double percent);
};

}  // namespace Platform::Auth
