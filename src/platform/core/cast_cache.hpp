#pragma once
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

#include "platform/core/component.hpp"

namespace platform {

// What dynamic_cast<T*> answers for a component, remembered per pair of (the component's most-derived
// class, T). The answer depends only on that pair: whether the class is a T and where its T part sits
// from its Component part. Component lookups (GetComponent and the interface's walk over every object)
// ask this many times a frame, and a failed dynamic_cast walks the class tree comparing type names, so a
// remembered answer turns each into a load of the class's type and a short probe of this table.
//
// One per world: a table only ever grows by the pairs a game asks about (a few hundred), after which a
// lookup allocates nothing.
class CastCache {
  public:
    CastCache() : slots_(kInitialSlots) {}

    template <class T>
    T* Cast(Component* c) {
        if (!c) return nullptr;
        const std::type_info* from = &typeid(*c);
        const std::type_info* to = &typeid(T);
        Slot& slot = Probe(from, to);
        if (slot.from) {
            if (slot.offset == kNotOne) return nullptr;
            return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + slot.offset);
        }
        T* t = dynamic_cast<T*>(c);
        Remember(slot, from, to, t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) : kNotOne);
        return t;
    }

    std::size_t size() const { return used_; }

  private:
    static constexpr std::ptrdiff_t kNotOne = PTRDIFF_MIN;
    static constexpr std::size_t kInitialSlots = 512;  // a power of two
    struct Slot {
        const std::type_info* from = nullptr;  // null: empty
        const std::type_info* to = nullptr;
        std::ptrdiff_t offset = 0;
    };

    static std::size_t Hash(const std::type_info* from, const std::type_info* to) {
        auto h = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(from)) * 0x9E3779B97F4A7C15ull;
        h ^= static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(to)) * 0xC2B2AE3D27D4EB4Full;
        return static_cast<std::size_t>(h ^ (h >> 29));
    }

    // The slot holding the pair, or the empty slot where it would go.
    Slot& Probe(const std::type_info* from, const std::type_info* to) {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = Hash(from, to) & mask;; i = (i + 1) & mask) {
            Slot& s = slots_[i];
            if (!s.from || (s.from == from && s.to == to)) return s;
        }
    }

    void Remember(Slot& slot, const std::type_info* from, const std::type_info* to, std::ptrdiff_t offset) {
        slot = {from, to, offset};
        // At most half full, so that probes stay short and always find an empty slot.
        if (++used_ * 2 <= slots_.size()) return;
        std::vector<Slot> old(slots_.size() * 2);
        old.swap(slots_);
        for (const Slot& s : old)
            if (s.from) Probe(s.from, s.to) = s;
    }

    std::vector<Slot> slots_;
    std::size_t used_ = 0;
};

}  // namespace platform
