/*
 * Stores each pose relative to its parent and works out world values by recursing up the parent
 * chain, with no cached world pose. World setters convert into the parent's space and end in the
 * local setters, which call MarkChanged to flag the whole subtree. Hierarchy edits keep parent_
 * and the sibling lists in step; a transform without a parent is listed in its scene's roots_
 * instead.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

// An axis with zero scale yields 0 instead of infinity or NaN, so the inverse transforms can't
// recover a coordinate flattened by such a scale.
Vector3 SafeDivide(Vector3 v, Vector3 scale) {
    auto divide = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    return {divide(v.x, scale.x), divide(v.y, scale.y), divide(v.z, scale.z)};
}

}  // namespace

Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

Quaternion Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void Transform::SetRotation(Quaternion rotation) {
    SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::SetLocalPosition(Vector3 position) {
    localPosition_ = position;
    MarkChanged();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    // Normalized on each store so that rounding errors don't build up over repeated rotations.
    localRotation_ = rotation.normalized();
    MarkChanged();
}

void Transform::SetLocalScale(Vector3 scale) {
    localScale_ = scale;
    MarkChanged();
}

// Scales, rotates, then offsets, and hands the result to the parent. With local position (10, 0,
// 0), scale 2 and no rotation or parent, the point (1, 0, 0) becomes (12, 0, 0).
Vector3 Transform::TransformPoint(Vector3 point) const {
    Vector3 local = localPosition_ + localRotation_ * Vector3::Scale(localScale_, point);
    return parent_ ? parent_->TransformPoint(local) : local;
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    // The ancestors are undone first, outermost to innermost; then this transform's offset,
    // rotation and scale are undone in the reverse of TransformPoint's order.
    Vector3 inParent = parent_ ? parent_->InverseTransformPoint(point) : point;
    return SafeDivide(Quaternion::Inverse(localRotation_) * (inParent - localPosition_), localScale_);
}

Vector3 Transform::TransformVector(Vector3 vector) const {
    Vector3 local = localRotation_ * Vector3::Scale(localScale_, vector);
    return parent_ ? parent_->TransformVector(local) : local;
}

Vector3 Transform::InverseTransformVector(Vector3 vector) const {
    Vector3 inParent = parent_ ? parent_->InverseTransformVector(vector) : vector;
    return SafeDivide(Quaternion::Inverse(localRotation_) * inParent, localScale_);
}

void Transform::Translate(Vector3 translation, Space relativeTo) {
    // TransformDirection applies rotation but not scale, so a Self translation of length 1 moves
    // one world unit even on a scaled object.
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(Vector3 eulerAngles, Space relativeTo) {
    Quaternion delta = Quaternion::Euler(eulerAngles);
    // Multiplying delta on the right turns about the object's own axes; on the left, as below,
    // about the world's.
    if (relativeTo == Space::Self) {
        SetLocalRotation(localRotation_ * delta);
        return;
    }
    SetRotation(delta * rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float angle) {
    Quaternion delta = Quaternion::AngleAxis(angle, axis);
    SetPosition(point + delta * (position() - point));
    SetRotation(delta * rotation());
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
    Vector3 direction = worldPosition - position();
    // A target closer than about a millionth of a unit gives no usable direction, so the rotation
    // stays as it is.
    if (direction.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

// A transform counts as its own child here, which lets SetParent refuse parenting an object to
// itself with the same check.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        if (t == &ancestor) return true;
    }
    return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent != nullptr && parent->IsChildOf(*this)) {
        throw std::invalid_argument("Cannot parent " + gameObject().Path() + " under its own descendant");
    }
    // The world pose has to be read before parent_ changes, since it is computed through the
    // parent.
    Vector3 worldPosition = position();
    Quaternion worldRotation = rotation();
    Vector3 worldScale = lossyScale();

    // Siblings() follows parent_, so this call yields the list being left and the one after the
    // assignment yields the list being joined.
    auto& oldSiblings = Siblings();
    oldSiblings.erase(std::remove(oldSiblings.begin(), oldSiblings.end(), this), oldSiblings.end());
    gameObject().MarkHierarchyChanged();
    parent_ = parent;
    Siblings().push_back(this);
    gameObject().MarkHierarchyChanged();
    gameObject().SetScene(parent ? parent->gameObject().scene() : gameObject().scene());

    // Solves for local values that reproduce the old world pose: world scale 2 under a parent of
    // scale 4 becomes 0.5. The fields are written directly so that MarkChanged runs once, below,
    // for either case.
    if (worldPositionStays) {
        localRotation_ = parent ? (Quaternion::Inverse(parent->rotation()) * worldRotation).normalized() : worldRotation;
        localScale_ = parent ? SafeDivide(worldScale, parent->lossyScale()) : worldScale;
        localPosition_ = parent ? parent->InverseTransformPoint(worldPosition) : worldPosition;
    }
    MarkChanged();
    gameObject().RefreshActiveInHierarchy();
}

Transform& Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        throw std::out_of_range("Child index " + std::to_string(index) + " out of range for " + gameObject().Path());
    }
    return *children_[index];
}

Transform* Transform::Find(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    // For "A/B" this looks for a child "A" and then "B" beneath it. If one "A" has no "B", the
    // search moves on to the next sibling with that name.
    for (Transform* child : children_) {
        if (child->gameObject().name != head) continue;
        if (slash == std::string_view::npos) return child;
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

std::vector<Transform*>& Transform::Siblings() {
    if (parent_) return parent_->children_;
    return gameObject().scene().roots_;
}

int Transform::GetSiblingIndex() const {
    auto& siblings = const_cast<Transform*>(this)->Siblings();
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // Clamped after the removal, so the index counts among the other siblings. In [A, B, C],
    // moving A to 2 gives [B, C, A]; SetAsLastSibling passes 3, which clamps to 2.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
    gameObject().MarkHierarchyChanged();
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size())); }

// SetParent removes each child from children_, which ends the loop. Children leave from the back,
// so [A, B, C] joins the scene roots as C, B, A, with world poses kept.
void Transform::DetachChildren() {
    while (!children_.empty()) children_.back()->SetParent(nullptr);
}

void Transform::MarkChanged() {
    hasChanged = true;
    ++poseVersion_;
    ++globalPoseVersion_;
    // Descendants are marked too because their world poses depend on this one, so the cost grows
    // with the size of the subtree.
    for (Transform* child : children_) child->MarkChanged();
}

}  // namespace engine
