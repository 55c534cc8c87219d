// The base of everything that lives in the scene (game objects and their components): a slot
// in the handle table, so that weak handles can tell at once when the thing is destroyed.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Object;

namespace detail {
struct ObjectAccess;
struct DestroyQueue;
struct ObjectSlot {
    Object* object = nullptr;
    uint32_t generation = 1;
};
// Slots never shrink and are reused only after the object's memory is gone, so a handle's
// (index, generation) pair can never name a later object.
extern std::vector<ObjectSlot> g_objectSlots;
}  // namespace detail

class Object {
public:
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // False from the moment Destroy is called (the memory stays until the end of the frame).
    bool IsAlive() const { return !destroyed_; }
    uint32_t slotIndex() const { return slot_; }
    uint32_t slotGeneration() const { return detail::g_objectSlots[slot_].generation; }

    // Deferred to the end of the frame; handles read empty at once. A game object takes its
    // children and components with it. Null and already-destroyed objects are ignored.
    static void Destroy(Object* object);
    // Destroys after `seconds` of scaled game time (at the end of that frame).
    static void Destroy(Object* object, float seconds);

protected:
    Object();
    // A copy is a new object with its own identity (for copies of objects).
    Object(const Object& other) : Object() { kind_ = other.kind_; }
    // What the object is, so that the scene tells game objects from components without a cast.
    enum class Kind : uint8_t { Other, GameObject, Component };
    explicit Object(Kind kind) : Object() { kind_ = kind; }

private:
    friend class GameObject;
    friend class Component;
    friend struct detail::ObjectAccess;
    friend struct detail::DestroyQueue;
    // Empties every handle to this object; the memory stays until DestroyQueue flushes.
    void MarkDestroyed();
    uint32_t slot_;
    bool destroyed_ = false;
    Kind kind_ = Kind::Other;
};

inline bool IsAlive(const Object* object) { return object && object->IsAlive(); }

}  // namespace engine
