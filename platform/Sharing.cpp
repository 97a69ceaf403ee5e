/*
 * One function-local slot holds the sheet and is consulted on every share, so setting another
 * redirects later calls.
 */
#include "platform/Sharing.h"

#include "platform/Clipboard.h"

namespace rungle {
namespace {

Sharing::Sheet& TheSheet() {
    static Sharing::Sheet sheet;
    return sheet;
}

}  // namespace

bool Sharing::Share(const std::string& text, Done done) {
    // A sheet's refusal is final: the clipboard isn't tried.
    if (TheSheet()) return TheSheet()(text, std::move(done));
    const bool copied = Clipboard::SetText(text);
    if (done) done(copied ? "Completed" : "Failed", "clipboard");
    return copied;
}

void Sharing::SetSheet(Sheet sheet) { TheSheet() = std::move(sheet); }

}  // namespace rungle
