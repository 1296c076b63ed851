#pragma once

/// How a battle numbers its places. Seats 0-5 are the left side (the local player, or the
/// attacker) and 6-11 the right. Within a side, seats 0-2 are the front row and 3-5 the back row;
/// seat n and seat n + 3 share a lane.
namespace battle_seats {

inline constexpr int kLanes = 3;
inline constexpr int kPerSide = 6;
inline constexpr int kCount = 2 * kPerSide;
inline constexpr int kBenchPerSide = 4;
/// A team lists its six seats and then its bench.
inline constexpr int kTeamSize = kPerSide + kBenchPerSide;

/// A substitute is reported as its seat plus one of these.
inline constexpr int kLeftSubstitute = 100;
inline constexpr int kRightSubstitute = 1000;

constexpr bool isLeft(int seat) { return seat < kPerSide; }
constexpr int withinSide(int seat) { return seat % kPerSide; }
constexpr int lane(int seat) { return seat % kLanes; }

constexpr int substituteCode(int seat) {
  return seat + (isLeft(seat) ? kLeftSubstitute : kRightSubstitute);
}
constexpr int seatOfSubstitute(int code) {
  return code - (code < kRightSubstitute ? kLeftSubstitute : kRightSubstitute);
}

}  // namespace battle_seats
