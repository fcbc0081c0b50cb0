#pragma once

// The scenes that every room may lead to.
namespace scene {

inline constexpr auto kEntry = "Entry";
inline constexpr auto kLoginRegister = "LoginRegister";
inline constexpr auto kHomePage = "HomePage";

// The content group that holds the two above.
inline constexpr auto kLoginHomeGroup = "Login-Home";

}  // namespace scene
