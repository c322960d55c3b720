local s = "key = value; (a(b)c) THE quick fox 123"
R = { s:find("(%w+)%s*=%s*(%w+)"), s:match("%b()"), s:gsub("%f[%a]%a+", "<%0>"), s:find("q.-k", 1, true) }
for w in s:gmatch("[%a_][%w_]*") do R[#R + 1] = w end
R[#R + 1] = s:gsub("(%d)(%d)", "%2%1", 1)
R[#R + 1] = string.match("abab", "(ab)%1")
R[#R + 1] = string.find("a+b", "[^%w]")
