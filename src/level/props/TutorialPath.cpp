/*
 * Keeps a line stretched between two nodes, following them every frame. Until Init has supplied
 * both ends, the line is left as it is.
 */
#include "level/props/TutorialPath.h"

#include "platform/content/Describe.h"
#include "platform/render/effects/LineRenderer.h"

namespace quietus {

void TutorialPath::Describe(FieldVisitor& fields) {
    DESCRIBE(fields, _lineRenderer);
}

void TutorialPath::Init(Ref<Node> startPoint, Ref<Node> endPoint, float height) {
    _startPoint = std::move(startPoint);
    _endPoint = std::move(endPoint);
    _height = height;
}

void TutorialPath::OnFrame() {
    if (_startPoint && _endPoint) {
        // Both ends take the same height, so the line stays level even where the nodes do not.
        _lineRenderer->SetPoint(0, WithY(_startPoint->Position(), _height));
        _lineRenderer->SetPoint(1, WithY(_endPoint->Position(), _height));
    }
}

} // namespace quietus
