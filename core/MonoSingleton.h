// The base through which the scene-wide managers are reached: one static slot per manager type,
// holding the instance created last. The slot is cleared when that instance is destroyed, so a
// manager whose scene has gone reads as absent instead of dangling.
#pragma once

template <class T>
class MonoSingleton {
public:
    // The registered instance, or null before the first one is created (or after it was
    // destroyed).
    static T* Instance() { return instance; }

    MonoSingleton(const MonoSingleton&) = delete;
    MonoSingleton& operator=(const MonoSingleton&) = delete;

protected:
    MonoSingleton() { instance = static_cast<T*>(this); }
    virtual ~MonoSingleton() {
        if (instance == static_cast<T*>(this)) instance = nullptr;
    }

private:
    static inline T* instance = nullptr;
};
