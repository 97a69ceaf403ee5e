#include "platform/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <typeinfo>

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace rungle {

const std::string& Component::name() const { return owner_->name(); }

std::string Component::ClassName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    std::string full = status == 0 && demangled ? demangled.get() : mangled;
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

void Component::StopCoroutine(SequenceHandle handle) {
    if (Engine* engine = Engine::CurrentOrNull()) engine->sequences().Stop(handle);
}

void Component::StopAllCoroutines() {
    if (Engine* engine = Engine::CurrentOrNull()) engine->sequences().StopAll(this);
}

void Component::Describe(nlohmann::json&) const {}

}  // namespace rungle
