// Formats the cases of the .NET agreement test with a real .NET class library.
// One case a line on standard input, tab-separated:
//   v <format> <value>          value.ToString(format)
//   c <format> <value>...       String.Format(format, values)
// Texts (formats, string values) are hex UTF-8. Values: n (null), b0 b1, i8:N i16:N i32:N i64:N
// u8:N u16:N u32:N u64:N, f4:HEXBITS f8:HEXBITS, s:HEX, dt:TICKS:KIND:OFFSETMINUTES, ts:TICKS.
// One answer a line: "=" and the hex UTF-8 result, or "!" and the name of the exception.
using System;
using System.Globalization;
using System.IO;
using System.Reflection;
using System.Text;
using System.Threading;

static class DotNetReference {
  static CultureInfo Culture() {
    var c = (CultureInfo)CultureInfo.InvariantCulture.Clone();
    var n = c.NumberFormat;
    n.CurrencySymbol = "\u00A5";
    n.CurrencyDecimalDigits = 0;
    n.CurrencyPositivePattern = 0;
    n.CurrencyNegativePattern = 1;
    n.PercentPositivePattern = 1;
    n.PercentNegativePattern = 1;
    n.NaNSymbol = "NaN";
    n.PositiveInfinitySymbol = "Infinity";
    n.NegativeInfinitySymbol = "-Infinity";
    var d = c.DateTimeFormat;
    d.ShortDatePattern = "yyyy/MM/dd";
    d.LongDatePattern = "yyyy'\u5E74'M'\u6708'd'\u65E5'";
    d.ShortTimePattern = "H:mm";
    d.LongTimePattern = "H:mm:ss";
    d.FullDateTimePattern = "yyyy'\u5E74'M'\u6708'd'\u65E5' H:mm:ss";
    d.MonthDayPattern = "M'\u6708'd'\u65E5'";
    d.YearMonthPattern = "yyyy'\u5E74'M'\u6708'";
    d.DateSeparator = "/";
    d.TimeSeparator = ":";
    d.AMDesignator = "AM";
    d.PMDesignator = "PM";
    return c;
  }

  static string Text(string hex) {
    var bytes = new byte[hex.Length / 2];
    for (int i = 0; i < bytes.Length; ++i) bytes[i] = Convert.ToByte(hex.Substring(2 * i, 2), 16);
    return Encoding.UTF8.GetString(bytes);
  }

  static string Hex(string text) {
    const string digits = "0123456789abcdef";
    byte[] bytes = Encoding.UTF8.GetBytes(text);
    var chars = new char[2 * bytes.Length];
    for (int i = 0; i < bytes.Length; ++i) {
      chars[2 * i] = digits[bytes[i] >> 4];
      chars[2 * i + 1] = digits[bytes[i] & 15];
    }
    return new string(chars);
  }

  // Local date-times carry their own offset; .NET takes it from the machine's zone, so the
  // zone is set to that offset for each case (UTC for every other value).
  static FieldInfo localZone;
  static object cachedZones;
  static int zoneMinutes = int.MinValue;

  static void UseZone(int minutes) {
    if (minutes == zoneMinutes) return;
    var cached = typeof(TimeZoneInfo).GetField("s_cachedData", BindingFlags.NonPublic | BindingFlags.Static);
    if (cached == null) throw new InvalidOperationException("no TimeZoneInfo cache to set the local zone in");
    cachedZones = cached.GetValue(null);
    localZone = cachedZones.GetType().GetField("_localTimeZone", BindingFlags.NonPublic | BindingFlags.Instance);
    var zone = TimeZoneInfo.CreateCustomTimeZone("case", TimeSpan.FromMinutes(minutes), "case", "case");
    localZone.SetValue(cachedZones, zone);
    zoneMinutes = minutes;
  }

  static object Value(string text, ref int zone) {
    if (text == "n") return null;
    if (text == "b0") return false;
    if (text == "b1") return true;
    int colon = text.IndexOf(':');
    string kind = text.Substring(0, colon), rest = text.Substring(colon + 1);
    var inv = CultureInfo.InvariantCulture;
    switch (kind) {
      case "i8": return sbyte.Parse(rest, inv);
      case "i16": return short.Parse(rest, inv);
      case "i32": return int.Parse(rest, inv);
      case "i64": return long.Parse(rest, inv);
      case "u8": return byte.Parse(rest, inv);
      case "u16": return ushort.Parse(rest, inv);
      case "u32": return uint.Parse(rest, inv);
      case "u64": return ulong.Parse(rest, inv);
      case "f4": return BitConverter.ToSingle(BitConverter.GetBytes(uint.Parse(rest, NumberStyles.HexNumber, inv)), 0);
      case "f8": return BitConverter.Int64BitsToDouble(long.Parse(rest, NumberStyles.HexNumber, inv));
      case "s": return Text(rest);
      case "ts": return new TimeSpan(long.Parse(rest, inv));
      case "dt": {
        string[] p = rest.Split(':');
        var k = (DateTimeKind)int.Parse(p[1], inv);
        if (k == DateTimeKind.Local) zone = int.Parse(p[2], inv);
        return new DateTime(long.Parse(p[0], inv), k);
      }
    }
    throw new InvalidDataException("unknown value " + text);
  }

  static string Run(string line, IFormatProvider culture) {
    string[] f = line.Split('\t');
    string format = Text(f[1]);
    int zone = 0;
    var values = new object[f.Length - 2];
    for (int i = 0; i < values.Length; ++i) values[i] = Value(f[i + 2], ref zone);
    UseZone(zone);
    if (f[0] == "v") return ((IFormattable)values[0]).ToString(format, culture);
    return string.Format(culture, format, values);
  }

  static int Main() {
    var culture = Culture();
    Thread.CurrentThread.CurrentCulture = culture;
    var input = new StreamReader(Console.OpenStandardInput(), new UTF8Encoding(false));
    var output = new StreamWriter(Console.OpenStandardOutput(), new UTF8Encoding(false));
    output.NewLine = "\n";
    string line;
    while ((line = input.ReadLine()) != null) {
      try {
        output.WriteLine("=" + Hex(Run(line, culture)));
      } catch (Exception e) {
        if (e is InvalidDataException || e is InvalidOperationException) throw;
        output.WriteLine("!" + e.GetType().Name);
      }
    }
    output.Flush();
    return 0;
  }
}
