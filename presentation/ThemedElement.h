#pragma once
// ThemedElement: what the themed components (Theme_UI_Image, Theme_UI_Image_Color,
// Theme_UI_TextTMP_Color) share — listening to ThemeHandler only while shown, catching up with
// the current look when shown (waiting for the handler to exist), and cancelling a catch-up
// still waiting when hidden. `Derived` gives `CheckTheme(theme, dark)`, `RemapTarget(map)` and
// two constants: `kCatchUpWaitSec` (0 waits a frame at a time, else that much real time) and
// `kFreshTokenOnShow` (whether each show takes a new cancellation source). Knows nothing of what
// the element shows.
#include <optional>

#include "platform/Signal.h"
#include "platform/Component.h"
#include "platform/Task.h"
#include "presentation/Theme.h"
#include "presentation/ThemeHandler.h"

namespace rungle {

template <typename Derived>
class ThemedElement : public ComponentOf<Derived> {
public:
    /// Cancels the pending catch-up; made when the component is created.
    std::optional<CancellationTokenSource> cancelationToken;

    void RemapReferences(const CloneMap& map) override {
        self().RemapTarget(map);
        cancelationToken.emplace();  // a copy must not cancel the original's waits, nor the reverse
    }

protected:
    void Awake() override {
        if (!cancelationToken) cancelationToken.emplace();
    }
    void OnEnable() override {
        // Without a fresh source, the one cancelled at the last hide ends this catch-up at once.
        if constexpr (Derived::kFreshTokenOnShow) cancelationToken.emplace();
        listener_ = ThemeHandler::onThemeUpdated.Add([this](Theme theme, bool dark) { self().CheckTheme(theme, dark); });
        (void)CheckThemeManual(cancelationToken ? cancelationToken->Token() : CancellationToken::None());
    }
    void OnDisable() override {
        listener_.Reset();
        if (cancelationToken) cancelationToken->Cancel();
    }

private:
    Derived& self() { return static_cast<Derived&>(*this); }

    Task<> CheckThemeManual(CancellationToken token) {
        // A hide cancels the token before this object can go, so `this` is valid after each wait.
        while (!ThemeHandler::Instance) {
            if constexpr (Derived::kCatchUpWaitSec > 0)
                co_await DelayRealtime(Derived::kCatchUpWaitSec, token);
            else
                co_await Yield(token);
        }
        self().CheckTheme(ThemeHandler::Instance->currentTheme, ThemeHandler::Instance->isDarkMode);
    }

    Connection listener_;
};

}  // namespace rungle
