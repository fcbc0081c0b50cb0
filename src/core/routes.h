#pragma once

// Where a request goes. Paths are sent as written, doubled slashes included.
struct Route {
    enum class Host { Web, Socket };

    Host host;
    const char* path;
};

constexpr Route WebRoute(const char* path) {
    return {Route::Host::Web, path};
}

constexpr Route SocketRoute(const char* path) {
    return {Route::Host::Socket, path};
}

// The routes that several rooms use. A room adds its own to this namespace, next to the code that posts to
// them.
namespace routes {

inline constexpr Route wallet = WebRoute("/api/User/wallet");
inline constexpr Route profile = WebRoute("/api/User/profile");

inline constexpr Route PrivacyAndpolicy = WebRoute("/privacy-policy");
inline constexpr Route TermsAndCondititon = WebRoute("/terms-conditions");

inline constexpr Route ProfileImage = WebRoute("/data/post/");
inline constexpr Route BannerImage = WebRoute("/uploads/banner/");
inline constexpr Route NotificationBannerImage = WebRoute("/uploads/images/");

}  // namespace routes
