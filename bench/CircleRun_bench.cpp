// The circle run alone, on models filled in memory: the cost per text should
// not grow with the number of texts (the served centres are looked up, not
// scanned). Complements CircleRun_bench.py, which times whole console runs.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "CentreIndex.h"
#include "Dialog.h"
#include "Unit1.h"

namespace {

// Stands in for the window that TForm1's constructor takes: output calls do nothing and queries
// answer with fixed values (0, false or an empty text), so no user interface work enters the
// timing and every run sees the same settings.
class TQuietDialog : public TDialog {
public:
  void ListClear(TListId) override {}
  void ListAdd(TListId, const std::u16string&) override {}
  void ListSelect(TListId, int32_t) override {}
  int32_t ListSelected(TListId) const override { return 0; }
  void SetEditText(TEditId, const std::u16string&) override {}
  std::u16string EditText(TEditId) const override { return {}; }
  void CheckOption(TOptionId) override {}
  bool EncloseChecked() const override { return false; }
  void SetStatus(const std::u16string&) override {}
  void ShowMessage(const std::u16string&) override {}
  void FocusEdit(TEditId) override {}
  void SetWindowLeftTop(int32_t, int32_t) override {}
  int32_t WindowLeft() const override { return 0; }
  int32_t WindowTop() const override { return 0; }
  void Close() override {}
  std::u16string ProgramPath() const override { return {}; }
};

// n texts in a scattered order; with repeated, every centre comes twice.
void FillTexts(JwwGaibu::TJGdata& jg, int32_t n, bool repeated) {
  const int32_t distinct = repeated ? n / 2 : n;
  jg.EntText.resize(static_cast<size_t>(n));
  jg.EntTextN = n;
  for (int32_t i = 0; i < n; ++i) {
    // 7919 is prime and shares no factor with the sizes used here, so k takes each value from 0 to
    // n - 1 once. The product passes the 32-bit range at the largest size, hence int64_t.
    const int64_t k = (int64_t{i} * 7919) % n;
    // With repeated, k = 2c and 2c + 1 share centre c. For n = 10,000, i = 1 gives k = 7919 and c
    // = 3959, so x1 = 11987.625 and y1 = 26.1875; k = 7918 gives the same point. An even n is
    // needed for exact pairs.
    const int32_t c = static_cast<int32_t>((repeated ? k / 2 : k) % distinct);
    JwwGaibu::TJwwEntText& t = jg.EntText[static_cast<size_t>(i)];
    t.x1 = (c % 1000) * 12.5 + 0.125;
    t.y1 = (c / 1000) * 8.75 - 0.0625;
    t.x2 = 1;
    t.mw = t.mh = 3;
    t.st = u"文字";
  }
}

void BM_RunGaibuProc(benchmark::State& state) {
  const auto n = static_cast<int32_t>(state.range(0));
  const bool repeated = state.range(1) != 0;
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "mojicircle-bench-run";
  std::filesystem::create_directories(dir);
  // Joining an empty name leaves a separator at the end of the path.
  AppPath = (dir / "").u16string();

  TQuietDialog dialog;
  // The dialog is declared first, so it is destroyed after the form that was given it.
  TForm1 form(dialog);
  form.JG = std::make_unique<JwwGaibu::TJGdata>();
  FillTexts(*form.JG, n, repeated);
  for (auto _ : state) {
    // The texts are filled once, but the reset runs before each pass and stays outside the timing.
    state.PauseTiming();
    form.JG->StopJwwGaibu();
    form.JG->S_Init();
    state.ResumeTiming();
    form.RunGaibuProc();
  }
  state.SetItemsProcessed(state.iterations() * n);
  // With an error code, a failed removal does not throw.
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

// The look-up of served centres alone, on the same centres.
void BM_CentreIndex(benchmark::State& state) {
  const auto n = static_cast<int32_t>(state.range(0));
  const bool repeated = state.range(1) != 0;
  JwwGaibu::TJGdata jg;
  FillTexts(jg, n, repeated);
  for (auto _ : state) {
    // A new index per pass: a kept one would already hold every centre from the second pass on.
    // Its construction, Reserve and destruction are therefore timed too.
    TCentreIndex index;
    index.Reserve(n);
    int32_t served = 0;
    for (int32_t i = 0; i < n; ++i) {
      const JwwGaibu::TJwwEntText& t = jg.EntText[static_cast<size_t>(i)];
      served += index.FindOrAdd(t.x1, t.y1) ? 0 : 1;
    }
    benchmark::DoNotOptimize(served);
  }
  state.SetItemsProcessed(state.iterations() * n);
}

BENCHMARK(BM_CentreIndex)
    ->ArgsProduct({{10'000, 100'000, 1'000'000}, {0, 1}})
    ->ArgNames({"texts", "repeated"})
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BM_RunGaibuProc)
    ->ArgsProduct({{10'000, 100'000, 1'000'000}, {0, 1}})
    ->ArgNames({"texts", "repeated"})
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
