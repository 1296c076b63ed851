#pragma once

/// What happens behind the bar that follows the enter button. The bar gains a percent a frame and
/// holds at each stage's mark until that stage is through.
class EntrySequence {
 public:
  class Steps {
   public:
    /// Tried every frame until it succeeds.
    virtual bool loadTables() = 0;
    /// The game server's login needs the id that the login server gives.
    virtual bool awaitsLoginId() const = 0;
    virtual void initbeginLogin() = 0;
    /// With a yes or a no.
    virtual bool isLoginAnswered() const = 0;
    virtual bool isPlayerReady() const = 0;

   protected:
    ~Steps() = default;
  };

  explicit EntrySequence(Steps& steps) : m_steps(steps) {}

  /// One frame. True when the player can go in.
  bool advance();
  /// Back to the start, for another try after a failed login. The tables stay loaded.
  void restart();
  int percent() const { return m_percent; }

 private:
  enum class Stage { LoadTables, BeginLogin, AwaitLogin, AwaitPlayer };

  /// Gains a percent, unless the bar is at the mark. True when it is there now.
  bool advanceTo(int mark);

  Steps& m_steps;
  Stage m_stage = Stage::LoadTables;
  int m_percent = 0;
};
