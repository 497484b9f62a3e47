#pragma once

#include <string_view>

namespace Constants {

enum class InputCheck { OK, EMPTY, LENGHT_INCORRECT, VERIFY_ERROR };
inline constexpr InputCheck OK = InputCheck::OK;
inline constexpr InputCheck EMPTY = InputCheck::EMPTY;
inline constexpr InputCheck LENGHT_INCORRECT = InputCheck::LENGHT_INCORRECT;
inline constexpr InputCheck VERIFY_ERROR = InputCheck::VERIFY_ERROR;

/// A password that scores below this is weak.
inline constexpr int WEAK_PASSWORD = 50;

}  // namespace Constants

namespace Util {

/// A name has 4 to 12 characters, and no control or formatting character (`VERIFY_ERROR`).
[[nodiscard]] Constants::InputCheck verifyUsername(std::string_view username);

/// A password has at least 6 characters.
[[nodiscard]] Constants::InputCheck verifyPassword(std::string_view password);

/// The password's strength, from 5 to 100.
[[nodiscard]] int checkPassword(std::string_view password);

// Each of these returns true when it has found its fault and warned the user in an alert: the caller then stops.
[[nodiscard]] bool checkWeakPassword(std::string_view password);
[[nodiscard]] bool checkPassLessThanEightCharacters(std::string_view password);
[[nodiscard]] bool checkUsername_And_Pass_Duplicate(std::string_view username, std::string_view password);
[[nodiscard]] bool checkUsername_And_Pass_Null(std::string_view username, std::string_view password);

}  // namespace Util
