#pragma once
#include <cstdint>
#include <initializer_list>

namespace cg {

// A set of the values of a small enumeration (at most 32 of them), such as the modifier keys or
// the mouse buttons held at one moment.
template <class Flag>
class FlagSet {
public:
    constexpr FlagSet() = default;
    constexpr FlagSet(Flag flag) : bits_(Bit(flag)) {}
    constexpr FlagSet(std::initializer_list<Flag> flags) {
        for (const Flag flag : flags) bits_ |= Bit(flag);
    }

    constexpr bool Has(Flag flag) const { return (bits_ & Bit(flag)) != 0; }
    constexpr bool Empty() const { return bits_ == 0; }
    constexpr FlagSet With(FlagSet other) const { return FromBits(bits_ | other.bits_); }
    constexpr FlagSet Without(FlagSet other) const { return FromBits(bits_ & ~other.bits_); }
    constexpr bool operator==(const FlagSet&) const = default;

private:
    static constexpr std::uint32_t Bit(Flag flag) { return std::uint32_t{1} << unsigned(flag); }
    static constexpr FlagSet FromBits(std::uint32_t bits) {
        FlagSet set;
        set.bits_ = bits;
        return set;
    }
    std::uint32_t bits_ = 0;
};

}  // namespace cg
