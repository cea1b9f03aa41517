/*
 * Hides itself on its close button, then runs the callback given to `Init`.
 */
#include "ui/screens/popups/FirstInterstitialPanel.h"

#include "platform/content/Describe.h"
#include "ui/screens/widgets/ButtonWrapper.h"

namespace quietus {

void FirstInterstitialPanel::Describe(FieldVisitor& fields) {
    Panel::Describe(fields);
    DESCRIBE(fields, _closeButton);
}

void FirstInterstitialPanel::OnCreate() {
    Panel::OnCreate();
    _closeButton->AddListener({this, &FirstInterstitialPanel::CloseButtonClicked});
}

void FirstInterstitialPanel::CloseButtonClicked() {
    Hide();
    // Taken out before it runs, so a callback that calls `Init` again keeps its new one.
    std::exchange(_closeCallback, {})();
}

} // namespace quietus
