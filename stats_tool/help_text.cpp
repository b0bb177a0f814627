// The help window's text: how ratings, flights and the per-game figures are made.
#include "stats_tool/figures.h"

namespace quiverly::tally {

// Builds the help window's text from fixed lines, each ended with CR LF so it shows as separate
// lines in a Windows-style text box. It covers how ratings and flight classes are made, the rating
// formulas, the per-game figures and which games are counted. The text is written out by hand and
// is not derived from the code that computes the figures, so a change to a rating formula, a
// flight boundary or a counting rule elsewhere has to be repeated here. The lambda appends one
// line at a time; an empty argument gives a blank line between sections.
std::string StatsHelpText() {
  std::string t;
  auto line = [&t](const char* s) { t += s; t += "\r\n"; };
  line("【レーティング】");
  line("  01(301～1501)とクリケット(ノーマル, カットスロート)の直近30ゲームの成績から、");
  line("  80%スタッツ(100% STATS 選択時は100%スタッツ)を使って算出します。");
  line("");
  line("  TOTAL    : 1人プレイ、ROBO対戦を含む全ゲーム");
  line("  VS 2P    : ROBOを除く2人対戦ゲーム");
  line("  VS 2P-4P : ROBOを除く2～4人対戦ゲーム");
  line("  VS ROBO  : ROBOとの2人対戦ゲーム");
  line("");
  line("【フライト】");
  line("  レーティング  1未満:--   1～4未満:C    4～6未満:CC   6～8未満:B");
  line("                8～10未満:BB  10～13未満:A  13～19未満:AA  19以上:AA+");
  line("  ※AA+ は本プログラム独自のクラスです。");
  line("");
  line("【算出式】 (01 = 80%スタッツ/100%スタッツ, CR = マーク数/ラウンド)");
  line("  LIVE式     01 = (01 - 40) × 0.2 + 2      CRICKET = (CR - 1.3) × 5 + 2");
  line("  SOLEIL式   01 = 01 / 5 - 7               CRICKET = CR × 5 - 5.5");
  line("  ELITE, D-1, PHOENIX式");
  line("             01 = (01 - 10) / 2 + 1        CRICKET = (CR - 1) × 4 + 1");
  line("  TOTAL は 01 と CRICKET をゲーム数で重み付けした平均です。");
  line("");
  line("【ゲーム別集計】");
  line("  平均値, 最大値, 最小値, 中央値, 最頻値を表示します。");
  line("  直近 : そのゲームの直近30ゲーム");
  line("  本日 : 本日のすべてのゲーム");
  line("  期間 : 指定した期間のゲーム");
  line("");
  line("【集計対象】");
  line("  0点, 0マークで終了したゲームは集計しません。");
  line("  ラウンドを延長して開始したゲームは含みません。");
  line("  セグメントを無効にしたゲームは含みます。");
  line("  01         : ファットブル, ストレートイン, ストレートアウトのみ");
  line("  CRICKET    : 制限なし");
  line("  COUNTUP    : ファットブルのみ (マルチプル, ロースコアは除く)");
  line("  CRICKET COUNTUP, EAGLE'S EYE : ブル分割のみ");
  line("  HALF-IT    : マスター, グランドマスターを除く");
  return t;
}

}  // namespace quiverly::tally
