#pragma once

#include "platform/object/Component.h"

namespace quietus {

class LineRenderer;

// The hint line from a fresh body to where it could be hidden. It follows both ends for as long as they exist.
class TutorialPath final : public Component {
public:
    void Describe(FieldVisitor& fields) override;

    void Init(Ref<Node> startPoint, Ref<Node> endPoint, float height);

private:
    void OnFrame() override;

    Ref<LineRenderer> _lineRenderer;

    Ref<Node> _startPoint;
    Ref<Node> _endPoint;
    float _height = 0.f;
};

} // namespace quietus
