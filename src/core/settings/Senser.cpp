/*
 * Keeps an on/off switch in a saved integer and tells subscribers about each flip. `Describe`
 * supplies the info, `Inject` registers the switch and `Awake` copies its kind, by which `Find`
 * then picks it.
 */
#include "core/settings/Senser.h"

#include "core/container/DIContainer.h"
#include "platform/content/Describe.h"

namespace quietus {

void SenserInfo::Describe(FieldVisitor& fields) {
    fields("kind", type); // in content, "type" names the class
    DESCRIBE(fields, isEnable);
    fields.MustName(type);
}

void SenserExtension::ResetSenserData(SenserInfo& senserInfo, std::string fileName) {
    senserInfo.isEnable = FieldKey<int>("isEnable", std::move(fileName), 1);
}

Ref<ISenser> Senser::Find(SenserType type) {
    return DIContainer::WhereLastOrDefault<ISenser>([type](const ISenser& entry) {
        // `ISenser` does not expose the kind, so entries of any other class are passed over.
        const auto* senser = dynamic_cast<const Senser*>(&entry);
        return senser && senser->Type() == type;
    });
}

void Senser::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _info);
}

void Senser::Inject() {
    DIContainer::Register<ISenser>(this);
}

void Senser::Awake() {
    // Until this runs the kind is None, and a search for Audio or Vibration misses this switch.
    m_Type = _info->type;
}

bool Senser::IsEnable() const {
    // A stored 2 reads as off, and the next flip writes 1.
    return _info->isEnable.Value() == 1;
}

void Senser::SwitchEnable() {
    _info->isEnable.SetValue(IsEnable() ? 0 : 1);
    // The value is stored first, so subscribers that ask the switch see the new state.
    _onProductUpdated.Invoke([this](ISenserUpdated& subscriber) { subscriber.OnSenserUpdated(IsEnable()); });
}

void Senser::SetEnable(bool enable) {
    if (enable != IsEnable()) {
        SwitchEnable();
    }
}

} // namespace quietus
