/*
 * Implements the component base: the type tables behind ComponentCast, readable class names, and
 * sequence calls forwarded to the current engine. IndexOf numbers classes from 0 in order of first
 * request, and Offset uses those numbers as row and column of a table that grows on demand.
 */
#include "platform/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace rungle {

namespace {

std::unordered_map<std::type_index, int32_t>& TypeIndices() {
    static std::unordered_map<std::type_index, int32_t> indices;
    return indices;
}

/// Per own class, per asked class.
std::vector<std::vector<int32_t>>& Offsets() {
    static std::vector<std::vector<int32_t>> offsets;
    return offsets;
}

}  // namespace

int32_t ComponentTypes::IndexOf(const std::type_info& type) {
    auto& indices = TypeIndices();
    // The size is taken before the insertion, so the first class gets 0 and the second 1; a known
    // class keeps its number.
    auto [it, added] = indices.try_emplace(std::type_index(type), int32_t(indices.size()));
    return it->second;
}

// Both arguments must come from IndexOf. The reference lasts only until the same row grows, so use
// it before asking for another class.
int32_t& ComponentTypes::Offset(int32_t own, int32_t asked) {
    auto& offsets = Offsets();
    if (size_t(own) >= offsets.size()) offsets.resize(size_t(own) + 1);
    auto& row = offsets[size_t(own)];
    // The row widens to the count of classes known so far: with 40 known, asking for 7 makes 40
    // slots, which spares regrowth.
    if (size_t(asked) >= row.size()) row.resize(size_t(TypeIndices().size()), UNKNOWN);
    return row[size_t(asked)];
}

const std::string& Component::name() const { return owner_->name(); }

std::string Component::ClassName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    // The demangler allocates its result with malloc, so it must be released with free, not
    // delete.
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    std::string full = status == 0 && demangled ? demangled.get() : mangled;
    // "rungle::GameLoader" becomes "GameLoader".
    auto cut = full.rfind("::");
    return cut == std::string::npos ? full : full.substr(cut + 2);
}

bool Component::isActiveAndEnabled() const {
    return owner_ && !destroyed_ && !owner_->isDestroyed() && owner_->activeInHierarchy();
}

SequenceHandle Component::StartCoroutine(Sequence sequence) {
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) return {};
    if (!isActiveAndEnabled()) {
        // As the classic engines do: an inactive object cannot run sequences.
        Log::Error(Format("sequence: '%s' is inactive; a sequence of %s was not started (activate the object first)",
                          owner_ ? owner_->Path().c_str() : "?", ClassName().c_str()));
        return {};
    }
    return engine->sequences().Start(this, std::move(sequence));
}

// Without an engine there is nothing to stop, so this quietly does nothing.
void Component::StopCoroutine(SequenceHandle handle) {
    if (Engine* engine = Engine::CurrentOrNull()) engine->sequences().Stop(handle);
}

void Component::StopAllCoroutines() {
    if (Engine* engine = Engine::CurrentOrNull()) engine->sequences().StopAll(this);
}

void Component::Describe(nlohmann::json&) const {}

}  // namespace rungle
