-- The game's functions on the REST surface. Each one is security definer with an empty search
-- path, works on the calling player's rows only, and reports a refusal as the message of a raised
-- exception: a machine code the game maps to its own text.

create function zentorra.current_player() returns uuid
language plpgsql stable
as $$
declare
  v_uid uuid := auth.uid();
begin
  if v_uid is null then
    raise exception 'not_authenticated';
  end if;
  return v_uid;
end
$$;

create function zentorra.profile(p_player uuid) returns jsonb
language sql stable
as $$
  select pg_catalog.jsonb_build_object(
    'nickname', p.nickname, 'points', p.points, 'hints', p.hints, 'companion', p.companion,
    'language', p.language, 'sfx_enabled', p.sfx_enabled,
    'notifications_enabled', p.notifications_enabled,
    'stars', coalesce((select pg_catalog.jsonb_object_agg(s.section || ':' || s.stage, s.stars)
                         from public.stage_stars s where s.player = p.id), '{}'::jsonb),
    'scored', coalesce((select pg_catalog.jsonb_agg(q.question_id order by q.scored_at, q.question_id)
                          from public.scored_questions q where q.player = p.id), '[]'::jsonb))
  from public.players p where p.id = p_player
$$;

-- The player's row; "no_player" before a profile exists.
create function zentorra.find_player(p_player uuid) returns public.players
language plpgsql stable
as $$
declare
  v_row public.players;
begin
  select * into v_row from public.players where id = p_player;
  if not found then
    raise exception 'no_player';
  end if;
  return v_row;
end
$$;

-- The same, locked for the rest of the call, for functions that change it.
create function zentorra.lock_player(p_player uuid) returns public.players
language plpgsql volatile
as $$
declare
  v_row public.players;
begin
  select * into v_row from public.players where id = p_player for update;
  if not found then
    raise exception 'no_player';
  end if;
  return v_row;
end
$$;

-- Every letter, combining mark and number, by Unicode general category (L, M, N) as of Unicode 14,
-- the tables Qt 6.4 classifies with, so that a name the game accepts offline is accepted here too.
-- PostgreSQL's regular expressions know no categories, and the locale's classes stray from them
-- (no superscript digits or Indic viramas, but circled letters). Generated from the Unicode data.
create function zentorra.nickname_characters() returns text
language sql immutable parallel safe
as $$
  select
    '0-9A-Za-z\u00aa\u00b2-\u00b3\u00b5\u00b9-\u00ba\u00bc-\u00be\u00c0-\u00d6\u00d8-\u00f6'
    '\u00f8-\u02c1\u02c6-\u02d1\u02e0-\u02e4\u02ec\u02ee\u0300-\u0374\u0376-\u0377\u037a-\u037d'
    '\u037f\u0386\u0388-\u038a\u038c\u038e-\u03a1\u03a3-\u03f5\u03f7-\u0481\u0483-\u052f'
    '\u0531-\u0556\u0559\u0560-\u0588\u0591-\u05bd\u05bf\u05c1-\u05c2\u05c4-\u05c5\u05c7'
    '\u05d0-\u05ea\u05ef-\u05f2\u0610-\u061a\u0620-\u0669\u066e-\u06d3\u06d5-\u06dc\u06df-\u06e8'
    '\u06ea-\u06fc\u06ff\u0710-\u074a\u074d-\u07b1\u07c0-\u07f5\u07fa\u07fd\u0800-\u082d'
    '\u0840-\u085b\u0860-\u086a\u0870-\u0887\u0889-\u088e\u0898-\u08e1\u08e3-\u0963\u0966-\u096f'
    '\u0971-\u0983\u0985-\u098c\u098f-\u0990\u0993-\u09a8\u09aa-\u09b0\u09b2\u09b6-\u09b9'
    '\u09bc-\u09c4\u09c7-\u09c8\u09cb-\u09ce\u09d7\u09dc-\u09dd\u09df-\u09e3\u09e6-\u09f1'
    '\u09f4-\u09f9\u09fc\u09fe\u0a01-\u0a03\u0a05-\u0a0a\u0a0f-\u0a10\u0a13-\u0a28\u0a2a-\u0a30'
    '\u0a32-\u0a33\u0a35-\u0a36\u0a38-\u0a39\u0a3c\u0a3e-\u0a42\u0a47-\u0a48\u0a4b-\u0a4d\u0a51'
    '\u0a59-\u0a5c\u0a5e\u0a66-\u0a75\u0a81-\u0a83\u0a85-\u0a8d\u0a8f-\u0a91\u0a93-\u0aa8'
    '\u0aaa-\u0ab0\u0ab2-\u0ab3\u0ab5-\u0ab9\u0abc-\u0ac5\u0ac7-\u0ac9\u0acb-\u0acd\u0ad0'
    '\u0ae0-\u0ae3\u0ae6-\u0aef\u0af9-\u0aff\u0b01-\u0b03\u0b05-\u0b0c\u0b0f-\u0b10\u0b13-\u0b28'
    '\u0b2a-\u0b30\u0b32-\u0b33\u0b35-\u0b39\u0b3c-\u0b44\u0b47-\u0b48\u0b4b-\u0b4d\u0b55-\u0b57'
    '\u0b5c-\u0b5d\u0b5f-\u0b63\u0b66-\u0b6f\u0b71-\u0b77\u0b82-\u0b83\u0b85-\u0b8a\u0b8e-\u0b90'
    '\u0b92-\u0b95\u0b99-\u0b9a\u0b9c\u0b9e-\u0b9f\u0ba3-\u0ba4\u0ba8-\u0baa\u0bae-\u0bb9'
    '\u0bbe-\u0bc2\u0bc6-\u0bc8\u0bca-\u0bcd\u0bd0\u0bd7\u0be6-\u0bf2\u0c00-\u0c0c\u0c0e-\u0c10'
    '\u0c12-\u0c28\u0c2a-\u0c39\u0c3c-\u0c44\u0c46-\u0c48\u0c4a-\u0c4d\u0c55-\u0c56\u0c58-\u0c5a'
    '\u0c5d\u0c60-\u0c63\u0c66-\u0c6f\u0c78-\u0c7e\u0c80-\u0c83\u0c85-\u0c8c\u0c8e-\u0c90'
    '\u0c92-\u0ca8\u0caa-\u0cb3\u0cb5-\u0cb9\u0cbc-\u0cc4\u0cc6-\u0cc8\u0cca-\u0ccd\u0cd5-\u0cd6'
    '\u0cdd-\u0cde\u0ce0-\u0ce3\u0ce6-\u0cef\u0cf1-\u0cf2\u0d00-\u0d0c\u0d0e-\u0d10\u0d12-\u0d44'
    '\u0d46-\u0d48\u0d4a-\u0d4e\u0d54-\u0d63\u0d66-\u0d78\u0d7a-\u0d7f\u0d81-\u0d83\u0d85-\u0d96'
    '\u0d9a-\u0db1\u0db3-\u0dbb\u0dbd\u0dc0-\u0dc6\u0dca\u0dcf-\u0dd4\u0dd6\u0dd8-\u0ddf'
    '\u0de6-\u0def\u0df2-\u0df3\u0e01-\u0e3a\u0e40-\u0e4e\u0e50-\u0e59\u0e81-\u0e82\u0e84'
    '\u0e86-\u0e8a\u0e8c-\u0ea3\u0ea5\u0ea7-\u0ebd\u0ec0-\u0ec4\u0ec6\u0ec8-\u0ecd\u0ed0-\u0ed9'
    '\u0edc-\u0edf\u0f00\u0f18-\u0f19\u0f20-\u0f33\u0f35\u0f37\u0f39\u0f3e-\u0f47\u0f49-\u0f6c'
    '\u0f71-\u0f84\u0f86-\u0f97\u0f99-\u0fbc\u0fc6\u1000-\u1049\u1050-\u109d\u10a0-\u10c5\u10c7'
    '\u10cd\u10d0-\u10fa\u10fc-\u1248\u124a-\u124d\u1250-\u1256\u1258\u125a-\u125d\u1260-\u1288'
    '\u128a-\u128d\u1290-\u12b0\u12b2-\u12b5\u12b8-\u12be\u12c0\u12c2-\u12c5\u12c8-\u12d6'
    '\u12d8-\u1310\u1312-\u1315\u1318-\u135a\u135d-\u135f\u1369-\u137c\u1380-\u138f\u13a0-\u13f5'
    '\u13f8-\u13fd\u1401-\u166c\u166f-\u167f\u1681-\u169a\u16a0-\u16ea\u16ee-\u16f8\u1700-\u1715'
    '\u171f-\u1734\u1740-\u1753\u1760-\u176c\u176e-\u1770\u1772-\u1773\u1780-\u17d3\u17d7'
    '\u17dc-\u17dd\u17e0-\u17e9\u17f0-\u17f9\u180b-\u180d\u180f-\u1819\u1820-\u1878\u1880-\u18aa'
    '\u18b0-\u18f5\u1900-\u191e\u1920-\u192b\u1930-\u193b\u1946-\u196d\u1970-\u1974\u1980-\u19ab'
    '\u19b0-\u19c9\u19d0-\u19da\u1a00-\u1a1b\u1a20-\u1a5e\u1a60-\u1a7c\u1a7f-\u1a89\u1a90-\u1a99'
    '\u1aa7\u1ab0-\u1ace\u1b00-\u1b4c\u1b50-\u1b59\u1b6b-\u1b73\u1b80-\u1bf3\u1c00-\u1c37'
    '\u1c40-\u1c49\u1c4d-\u1c7d\u1c80-\u1c88\u1c90-\u1cba\u1cbd-\u1cbf\u1cd0-\u1cd2\u1cd4-\u1cfa'
    '\u1d00-\u1f15\u1f18-\u1f1d\u1f20-\u1f45\u1f48-\u1f4d\u1f50-\u1f57\u1f59\u1f5b\u1f5d'
    '\u1f5f-\u1f7d\u1f80-\u1fb4\u1fb6-\u1fbc\u1fbe\u1fc2-\u1fc4\u1fc6-\u1fcc\u1fd0-\u1fd3'
    '\u1fd6-\u1fdb\u1fe0-\u1fec\u1ff2-\u1ff4\u1ff6-\u1ffc\u2070-\u2071\u2074-\u2079\u207f-\u2089'
    '\u2090-\u209c\u20d0-\u20f0\u2102\u2107\u210a-\u2113\u2115\u2119-\u211d\u2124\u2126\u2128'
    '\u212a-\u212d\u212f-\u2139\u213c-\u213f\u2145-\u2149\u214e\u2150-\u2189\u2460-\u249b'
    '\u24ea-\u24ff\u2776-\u2793\u2c00-\u2ce4\u2ceb-\u2cf3\u2cfd\u2d00-\u2d25\u2d27\u2d2d'
    '\u2d30-\u2d67\u2d6f\u2d7f-\u2d96\u2da0-\u2da6\u2da8-\u2dae\u2db0-\u2db6\u2db8-\u2dbe'
    '\u2dc0-\u2dc6\u2dc8-\u2dce\u2dd0-\u2dd6\u2dd8-\u2dde\u2de0-\u2dff\u2e2f\u3005-\u3007'
    '\u3021-\u302f\u3031-\u3035\u3038-\u303c\u3041-\u3096\u3099-\u309a\u309d-\u309f\u30a1-\u30fa'
    '\u30fc-\u30ff\u3105-\u312f\u3131-\u318e\u3192-\u3195\u31a0-\u31bf\u31f0-\u31ff\u3220-\u3229'
    '\u3248-\u324f\u3251-\u325f\u3280-\u3289\u32b1-\u32bf\u3400-\u4dbf\u4e00-\ua48c\ua4d0-\ua4fd'
    '\ua500-\ua60c\ua610-\ua62b\ua640-\ua672\ua674-\ua67d\ua67f-\ua6f1\ua717-\ua71f\ua722-\ua788'
    '\ua78b-\ua7ca\ua7d0-\ua7d1\ua7d3\ua7d5-\ua7d9\ua7f2-\ua827\ua82c\ua830-\ua835\ua840-\ua873'
    '\ua880-\ua8c5\ua8d0-\ua8d9\ua8e0-\ua8f7\ua8fb\ua8fd-\ua92d\ua930-\ua953\ua960-\ua97c'
    '\ua980-\ua9c0\ua9cf-\ua9d9\ua9e0-\ua9fe\uaa00-\uaa36\uaa40-\uaa4d\uaa50-\uaa59\uaa60-\uaa76'
    '\uaa7a-\uaac2\uaadb-\uaadd\uaae0-\uaaef\uaaf2-\uaaf6\uab01-\uab06\uab09-\uab0e\uab11-\uab16'
    '\uab20-\uab26\uab28-\uab2e\uab30-\uab5a\uab5c-\uab69\uab70-\uabea\uabec-\uabed\uabf0-\uabf9'
    '\uac00-\ud7a3\ud7b0-\ud7c6\ud7cb-\ud7fb\uf900-\ufa6d\ufa70-\ufad9\ufb00-\ufb06\ufb13-\ufb17'
    '\ufb1d-\ufb28\ufb2a-\ufb36\ufb38-\ufb3c\ufb3e\ufb40-\ufb41\ufb43-\ufb44\ufb46-\ufbb1'
    '\ufbd3-\ufd3d\ufd50-\ufd8f\ufd92-\ufdc7\ufdf0-\ufdfb\ufe00-\ufe0f\ufe20-\ufe2f\ufe70-\ufe74'
    '\ufe76-\ufefc\uff10-\uff19\uff21-\uff3a\uff41-\uff5a\uff66-\uffbe\uffc2-\uffc7\uffca-\uffcf'
    '\uffd2-\uffd7\uffda-\uffdc\U00010000-\U0001000b\U0001000d-\U00010026\U00010028-\U0001003a'
    '\U0001003c-\U0001003d\U0001003f-\U0001004d\U00010050-\U0001005d\U00010080-\U000100fa'
    '\U00010107-\U00010133\U00010140-\U00010178\U0001018a-\U0001018b\U000101fd'
    '\U00010280-\U0001029c\U000102a0-\U000102d0\U000102e0-\U000102fb\U00010300-\U00010323'
    '\U0001032d-\U0001034a\U00010350-\U0001037a\U00010380-\U0001039d\U000103a0-\U000103c3'
    '\U000103c8-\U000103cf\U000103d1-\U000103d5\U00010400-\U0001049d\U000104a0-\U000104a9'
    '\U000104b0-\U000104d3\U000104d8-\U000104fb\U00010500-\U00010527\U00010530-\U00010563'
    '\U00010570-\U0001057a\U0001057c-\U0001058a\U0001058c-\U00010592\U00010594-\U00010595'
    '\U00010597-\U000105a1\U000105a3-\U000105b1\U000105b3-\U000105b9\U000105bb-\U000105bc'
    '\U00010600-\U00010736\U00010740-\U00010755\U00010760-\U00010767\U00010780-\U00010785'
    '\U00010787-\U000107b0\U000107b2-\U000107ba\U00010800-\U00010805\U00010808'
    '\U0001080a-\U00010835\U00010837-\U00010838\U0001083c\U0001083f-\U00010855'
    '\U00010858-\U00010876\U00010879-\U0001089e\U000108a7-\U000108af\U000108e0-\U000108f2'
    '\U000108f4-\U000108f5\U000108fb-\U0001091b\U00010920-\U00010939\U00010980-\U000109b7'
    '\U000109bc-\U000109cf\U000109d2-\U00010a03\U00010a05-\U00010a06\U00010a0c-\U00010a13'
    '\U00010a15-\U00010a17\U00010a19-\U00010a35\U00010a38-\U00010a3a\U00010a3f-\U00010a48'
    '\U00010a60-\U00010a7e\U00010a80-\U00010a9f\U00010ac0-\U00010ac7\U00010ac9-\U00010ae6'
    '\U00010aeb-\U00010aef\U00010b00-\U00010b35\U00010b40-\U00010b55\U00010b58-\U00010b72'
    '\U00010b78-\U00010b91\U00010ba9-\U00010baf\U00010c00-\U00010c48\U00010c80-\U00010cb2'
    '\U00010cc0-\U00010cf2\U00010cfa-\U00010d27\U00010d30-\U00010d39\U00010e60-\U00010e7e'
    '\U00010e80-\U00010ea9\U00010eab-\U00010eac\U00010eb0-\U00010eb1\U00010f00-\U00010f27'
    '\U00010f30-\U00010f54\U00010f70-\U00010f85\U00010fb0-\U00010fcb\U00010fe0-\U00010ff6'
    '\U00011000-\U00011046\U00011052-\U00011075\U0001107f-\U000110ba\U000110c2'
    '\U000110d0-\U000110e8\U000110f0-\U000110f9\U00011100-\U00011134\U00011136-\U0001113f'
    '\U00011144-\U00011147\U00011150-\U00011173\U00011176\U00011180-\U000111c4'
    '\U000111c9-\U000111cc\U000111ce-\U000111da\U000111dc\U000111e1-\U000111f4'
    '\U00011200-\U00011211\U00011213-\U00011237\U0001123e\U00011280-\U00011286\U00011288'
    '\U0001128a-\U0001128d\U0001128f-\U0001129d\U0001129f-\U000112a8\U000112b0-\U000112ea'
    '\U000112f0-\U000112f9\U00011300-\U00011303\U00011305-\U0001130c\U0001130f-\U00011310'
    '\U00011313-\U00011328\U0001132a-\U00011330\U00011332-\U00011333\U00011335-\U00011339'
    '\U0001133b-\U00011344\U00011347-\U00011348\U0001134b-\U0001134d\U00011350\U00011357'
    '\U0001135d-\U00011363\U00011366-\U0001136c\U00011370-\U00011374\U00011400-\U0001144a'
    '\U00011450-\U00011459\U0001145e-\U00011461\U00011480-\U000114c5\U000114c7'
    '\U000114d0-\U000114d9\U00011580-\U000115b5\U000115b8-\U000115c0\U000115d8-\U000115dd'
    '\U00011600-\U00011640\U00011644\U00011650-\U00011659\U00011680-\U000116b8'
    '\U000116c0-\U000116c9\U00011700-\U0001171a\U0001171d-\U0001172b\U00011730-\U0001173b'
    '\U00011740-\U00011746\U00011800-\U0001183a\U000118a0-\U000118f2\U000118ff-\U00011906'
    '\U00011909\U0001190c-\U00011913\U00011915-\U00011916\U00011918-\U00011935'
    '\U00011937-\U00011938\U0001193b-\U00011943\U00011950-\U00011959\U000119a0-\U000119a7'
    '\U000119aa-\U000119d7\U000119da-\U000119e1\U000119e3-\U000119e4\U00011a00-\U00011a3e'
    '\U00011a47\U00011a50-\U00011a99\U00011a9d\U00011ab0-\U00011af8\U00011c00-\U00011c08'
    '\U00011c0a-\U00011c36\U00011c38-\U00011c40\U00011c50-\U00011c6c\U00011c72-\U00011c8f'
    '\U00011c92-\U00011ca7\U00011ca9-\U00011cb6\U00011d00-\U00011d06\U00011d08-\U00011d09'
    '\U00011d0b-\U00011d36\U00011d3a\U00011d3c-\U00011d3d\U00011d3f-\U00011d47'
    '\U00011d50-\U00011d59\U00011d60-\U00011d65\U00011d67-\U00011d68\U00011d6a-\U00011d8e'
    '\U00011d90-\U00011d91\U00011d93-\U00011d98\U00011da0-\U00011da9\U00011ee0-\U00011ef6'
    '\U00011fb0\U00011fc0-\U00011fd4\U00012000-\U00012399\U00012400-\U0001246e'
    '\U00012480-\U00012543\U00012f90-\U00012ff0\U00013000-\U0001342e\U00014400-\U00014646'
    '\U00016800-\U00016a38\U00016a40-\U00016a5e\U00016a60-\U00016a69\U00016a70-\U00016abe'
    '\U00016ac0-\U00016ac9\U00016ad0-\U00016aed\U00016af0-\U00016af4\U00016b00-\U00016b36'
    '\U00016b40-\U00016b43\U00016b50-\U00016b59\U00016b5b-\U00016b61\U00016b63-\U00016b77'
    '\U00016b7d-\U00016b8f\U00016e40-\U00016e96\U00016f00-\U00016f4a\U00016f4f-\U00016f87'
    '\U00016f8f-\U00016f9f\U00016fe0-\U00016fe1\U00016fe3-\U00016fe4\U00016ff0-\U00016ff1'
    '\U00017000-\U000187f7\U00018800-\U00018cd5\U00018d00-\U00018d08\U0001aff0-\U0001aff3'
    '\U0001aff5-\U0001affb\U0001affd-\U0001affe\U0001b000-\U0001b122\U0001b150-\U0001b152'
    '\U0001b164-\U0001b167\U0001b170-\U0001b2fb\U0001bc00-\U0001bc6a\U0001bc70-\U0001bc7c'
    '\U0001bc80-\U0001bc88\U0001bc90-\U0001bc99\U0001bc9d-\U0001bc9e\U0001cf00-\U0001cf2d'
    '\U0001cf30-\U0001cf46\U0001d165-\U0001d169\U0001d16d-\U0001d172\U0001d17b-\U0001d182'
    '\U0001d185-\U0001d18b\U0001d1aa-\U0001d1ad\U0001d242-\U0001d244\U0001d2e0-\U0001d2f3'
    '\U0001d360-\U0001d378\U0001d400-\U0001d454\U0001d456-\U0001d49c\U0001d49e-\U0001d49f'
    '\U0001d4a2\U0001d4a5-\U0001d4a6\U0001d4a9-\U0001d4ac\U0001d4ae-\U0001d4b9\U0001d4bb'
    '\U0001d4bd-\U0001d4c3\U0001d4c5-\U0001d505\U0001d507-\U0001d50a\U0001d50d-\U0001d514'
    '\U0001d516-\U0001d51c\U0001d51e-\U0001d539\U0001d53b-\U0001d53e\U0001d540-\U0001d544'
    '\U0001d546\U0001d54a-\U0001d550\U0001d552-\U0001d6a5\U0001d6a8-\U0001d6c0'
    '\U0001d6c2-\U0001d6da\U0001d6dc-\U0001d6fa\U0001d6fc-\U0001d714\U0001d716-\U0001d734'
    '\U0001d736-\U0001d74e\U0001d750-\U0001d76e\U0001d770-\U0001d788\U0001d78a-\U0001d7a8'
    '\U0001d7aa-\U0001d7c2\U0001d7c4-\U0001d7cb\U0001d7ce-\U0001d7ff\U0001da00-\U0001da36'
    '\U0001da3b-\U0001da6c\U0001da75\U0001da84\U0001da9b-\U0001da9f\U0001daa1-\U0001daaf'
    '\U0001df00-\U0001df1e\U0001e000-\U0001e006\U0001e008-\U0001e018\U0001e01b-\U0001e021'
    '\U0001e023-\U0001e024\U0001e026-\U0001e02a\U0001e100-\U0001e12c\U0001e130-\U0001e13d'
    '\U0001e140-\U0001e149\U0001e14e\U0001e290-\U0001e2ae\U0001e2c0-\U0001e2f9'
    '\U0001e7e0-\U0001e7e6\U0001e7e8-\U0001e7eb\U0001e7ed-\U0001e7ee\U0001e7f0-\U0001e7fe'
    '\U0001e800-\U0001e8c4\U0001e8c7-\U0001e8d6\U0001e900-\U0001e94b\U0001e950-\U0001e959'
    '\U0001ec71-\U0001ecab\U0001ecad-\U0001ecaf\U0001ecb1-\U0001ecb4\U0001ed01-\U0001ed2d'
    '\U0001ed2f-\U0001ed3d\U0001ee00-\U0001ee03\U0001ee05-\U0001ee1f\U0001ee21-\U0001ee22'
    '\U0001ee24\U0001ee27\U0001ee29-\U0001ee32\U0001ee34-\U0001ee37\U0001ee39\U0001ee3b\U0001ee42'
    '\U0001ee47\U0001ee49\U0001ee4b\U0001ee4d-\U0001ee4f\U0001ee51-\U0001ee52\U0001ee54\U0001ee57'
    '\U0001ee59\U0001ee5b\U0001ee5d\U0001ee5f\U0001ee61-\U0001ee62\U0001ee64\U0001ee67-\U0001ee6a'
    '\U0001ee6c-\U0001ee72\U0001ee74-\U0001ee77\U0001ee79-\U0001ee7c\U0001ee7e'
    '\U0001ee80-\U0001ee89\U0001ee8b-\U0001ee9b\U0001eea1-\U0001eea3\U0001eea5-\U0001eea9'
    '\U0001eeab-\U0001eebb\U0001f100-\U0001f10c\U0001fbf0-\U0001fbf9\U00020000-\U0002a6df'
    '\U0002a700-\U0002b738\U0002b740-\U0002b81d\U0002b820-\U0002cea1\U0002ceb0-\U0002ebe0'
    '\U0002f800-\U0002fa1d\U00030000-\U0003134a\U000e0100-\U000e01ef'
$$;

create function zentorra.valid_nickname(p_nickname text) returns text
language plpgsql immutable
as $$
declare
  v_nick text := pg_catalog.regexp_replace(coalesce(p_nickname, ''),
                                           '^[\x01-\x20]+|[\x01-\x20]+$', '', 'g');
begin
  if pg_catalog.char_length(v_nick) between 2 and 16
     and v_nick ~ ('^[' || zentorra.nickname_characters() || ' _-]+$')
  then
    return v_nick;
  end if;
  return null;
end
$$;

create function zentorra.completed_stages(p_player uuid) returns integer
language sql stable
as $$
  select pg_catalog.count(*)::integer from public.stage_stars s where s.player = p_player
$$;

-- The caller's attempt, locked; refused when it is not theirs or does not exist.
create function zentorra.lock_attempt(p_player uuid, p_attempt text) returns public.attempts
language plpgsql volatile
as $$
declare
  v_row public.attempts;
begin
  if p_attempt is null
     or p_attempt !~* '^[0-9a-f]{8}-?[0-9a-f]{4}-?[0-9a-f]{4}-?[0-9a-f]{4}-?[0-9a-f]{12}$' then
    raise exception 'bad_attempt';
  end if;
  select * into v_row from public.attempts
   where id = p_attempt::uuid and player = p_player for update;
  if not found then
    raise exception 'bad_attempt';
  end if;
  return v_row;
end
$$;

-- Rounds left half-way that a player keeps open, the newest one included: the game plays one at
-- a time, so the others are rounds given up.
create function zentorra.open_rounds_kept() returns integer
language sql immutable parallel safe
as $$ select 3 $$;

-- The largest response kept with an answer, as JSON text; every answer of the game is far smaller.
create function zentorra.response_bytes_kept() returns integer
language sql immutable parallel safe
as $$ select 4096 $$;

-- The seconds an answer is priced with: the game's own measure, yet no less than the time since the
-- server served the question, less what passes outside the game's clock: the question's memorise
-- phase, the verdict of the answer before (under 2 s) and the way through the network.
create function zentorra.priced_seconds(p_client_seconds double precision, p_served_at timestamptz,
                                        p_question jsonb)
returns double precision
language sql stable parallel safe
as $$
  select greatest(
    p_client_seconds,
    pg_catalog.date_part('epoch', pg_catalog.now() - p_served_at) - 3.0
      - case when pg_catalog.jsonb_typeof(p_question -> 'memorize' -> 'seconds') = 'number'
               then greatest((p_question -> 'memorize' ->> 'seconds')::double precision, 0)
             when pg_catalog.jsonb_typeof(p_question -> 'memorize') = 'object' then 4
             else 0 end)
$$;

revoke execute on all functions in schema zentorra from public;

create function public.get_profile() returns jsonb
language plpgsql stable security definer
set search_path = ''
as $$
declare
  v_profile jsonb := zentorra.profile(zentorra.current_player());
begin
  if v_profile is null then
    raise exception 'no_player';
  end if;
  return v_profile;
end
$$;

create function public.ensure_player(p_nickname text, p_language text) returns jsonb
language plpgsql volatile security definer
set search_path = ''
as $$
declare
  v_player uuid := zentorra.current_player();
  v_nick text := zentorra.valid_nickname(p_nickname);
  v_language text := case when p_language = any (zentorra.languages()) then p_language else 'en' end;
begin
  if v_nick is null then
    raise exception 'bad_nickname';
  end if;
  insert into public.players (id, nickname, language, hints)
  values (v_player, v_nick, v_language, zentorra.rule_int('starting_hints', 3))
  on conflict (id) do update set nickname = excluded.nickname, language = excluded.language;
  return zentorra.profile(v_player);
end
$$;

create function public.set_companion(p_id text) returns void
language plpgsql volatile security definer
set search_path = ''
as $$
declare
  v_player public.players := zentorra.lock_player(zentorra.current_player());
  v_needed integer;
begin
  if p_id is null or p_id not in ('bilo', 'mira', 'rafi', 'sami') then
    raise exception 'unknown_character';
  end if;
  -- A character the rules leave out never unlocks.
  v_needed := zentorra.to_int(zentorra.rules() -> 'characters_unlock_at_completed_stages' -> p_id, 9999);
  if zentorra.completed_stages(v_player.id) < v_needed then
    raise exception 'locked';
  end if;
  update public.players set companion = p_id where id = v_player.id;
end
$$;

create function public.start_round(p_section text, p_stage integer) returns jsonb
language plpgsql volatile security definer
set search_path = ''
as $$
declare
  v_player public.players := zentorra.find_player(zentorra.current_player());
  v_needed integer := zentorra.setting_int('questions_per_stage', 5);
  v_ids text[];
  v_questions jsonb;
  v_attempt uuid;
begin
  if p_stage is null or not exists (select 1 from public.sections s where s.id = p_section)
     or p_stage < 1 or p_stage > zentorra.stages_of(p_section) then
    raise exception 'bad_stage';
  end if;
  if p_stage > 1 and not exists (
       select 1 from public.stage_stars s
        where s.player = v_player.id and s.section = p_section and s.stage = p_stage - 1) then
    raise exception 'stage_locked';
  end if;
  select pg_catalog.array_agg(q.id order by q.n), pg_catalog.jsonb_agg(q.shown order by q.n)
    into v_ids, v_questions
    from (select s.id, zentorra.public_question(s.data) as shown,
                 pg_catalog.row_number() over (order by s.sort_order, s.id) as n
            from zentorra.stage_questions(p_section, p_stage) s
           limit v_needed) q;
  if coalesce(pg_catalog.cardinality(v_ids), 0) < v_needed or v_needed < 1 then
    raise exception 'stage_not_ready';
  end if;
  -- A player plays one round at a time: of the rounds left half-way only the newest few stay open
  -- beside the new one, and none older than a day. A round answered to the end stays a month: its
  -- finish may still be waiting in the game's queue of undelivered calls.
  delete from public.attempts a
   where a.player = v_player.id and a.finished_at is null
     and (a.created_at < pg_catalog.now() - interval '30 days'
          or (a.current_index < pg_catalog.cardinality(a.question_ids)
              and (a.created_at < pg_catalog.now() - interval '1 day'
                   or a.id in (select o.id from public.attempts o
                                where o.player = v_player.id and o.finished_at is null
                                  and o.current_index < pg_catalog.cardinality(o.question_ids)
                                order by o.created_at desc, o.id desc
                                offset zentorra.open_rounds_kept() - 1))));
  insert into public.attempts (player, section, stage, question_ids)
  values (v_player.id, p_section, p_stage, v_ids)
  returning id into v_attempt;
  return pg_catalog.jsonb_build_object('attempt_id', v_attempt::text, 'questions', v_questions);
end
$$;

create function public.submit_answer(p_attempt text, p_question text, p_response jsonb,
                                     p_client_seconds double precision, p_lang text)
returns jsonb
language plpgsql volatile security definer
set search_path = ''
as $$
declare
  v_player uuid := zentorra.current_player();
  v_attempt public.attempts := zentorra.lock_attempt(v_player, p_attempt);
  v_data jsonb;
  v_correct boolean;
  v_streak integer;
  v_scored boolean;
  v_seconds double precision;
  v_response jsonb := case when pg_catalog.octet_length(p_response::text) <= zentorra.response_bytes_kept()
                           then p_response end;
  v_result jsonb;
begin
  -- The same answer sent again (its reply was lost) gets the reply it had; any other question
  -- than the current one is refused.
  if v_attempt.current_index > 0
     and v_attempt.question_ids[v_attempt.current_index] = p_question then
    select a.result into v_result from public.attempt_answers a
     where a.attempt = v_attempt.id and a.position = v_attempt.current_index - 1;
    return v_result;
  end if;
  if v_attempt.finished_at is not null
     or v_attempt.current_index >= pg_catalog.cardinality(v_attempt.question_ids) then
    raise exception 'round_complete';
  end if;
  if p_question is distinct from v_attempt.question_ids[v_attempt.current_index + 1] then
    raise exception 'not_current_question';
  end if;
  select q.data into v_data from public.questions q where q.id = p_question;
  if v_data is null then
    raise exception 'not_current_question';
  end if;
  v_seconds := case when p_client_seconds is null or p_client_seconds = 'NaN'::double precision
                         or p_client_seconds < 0 then 0 else p_client_seconds end;
  -- A response larger than any answer is judged and kept as none at all.
  v_correct := zentorra.is_correct(v_data, v_response, coalesce(p_lang, 'en'));
  v_streak := case when v_correct then v_attempt.streak + 1 else 0 end;
  v_scored := exists (select 1 from public.scored_questions s
                       where s.player = v_player and s.question_id = p_question);
  v_result := pg_catalog.jsonb_build_object(
    'correct', v_correct,
    'points', zentorra.answer_points(
                v_correct, zentorra.priced_seconds(v_seconds, v_attempt.served_at, v_data), v_streak,
                v_scored),
    'already_scored', v_scored,
    'streak', v_streak,
    'correct_response', coalesce(v_data -> 'answer', 'null'::jsonb));
  insert into public.attempt_answers (attempt, position, question_id, correct, client_seconds,
                                      response, result)
  values (v_attempt.id, v_attempt.current_index, p_question, v_correct, v_seconds, v_response,
          v_result);
  update public.attempts
     set current_index = current_index + 1, streak = v_streak, served_at = pg_catalog.now()
   where id = v_attempt.id;
  return v_result;
end
$$;

create function public.finish_round(p_attempt text) returns jsonb
language plpgsql volatile security definer
set search_path = ''
as $$
declare
  v_player public.players := zentorra.lock_player(zentorra.current_player());
  v_attempt public.attempts := zentorra.lock_attempt(v_player.id, p_attempt);
  v_correct integer;
  v_answered integer;
  v_answer_points bigint;
  v_newly jsonb;
  v_passed boolean;
  v_stars integer;
  v_old_stars integer;
  v_bonus bigint;
  v_points integer;
  v_summary jsonb;
  v_rules jsonb := zentorra.rules();
begin
  -- A finish sent again (a retry, or a queued replay) applies nothing more.
  if v_attempt.summary is not null then
    return v_attempt.summary;
  end if;
  if v_attempt.current_index < pg_catalog.cardinality(v_attempt.question_ids) then
    raise exception 'round_not_complete';
  end if;
  -- A question pays once, whatever rounds of the stage ran side by side: what an answer was worth
  -- when it came counts only if no round finished since has scored its question. The player's
  -- lock, held from the start of this call, puts every finish of the player in one order.
  select pg_catalog.count(*) filter (where a.correct), pg_catalog.count(*),
         greatest(0, coalesce(pg_catalog.sum(zentorra.to_int(a.result -> 'points' -> 'total'))
                                filter (where s.question_id is null), 0)),
         coalesce(pg_catalog.jsonb_agg(a.question_id order by a.position)
                    filter (where a.correct and s.question_id is null),
                  '[]'::jsonb)
    into v_correct, v_answered, v_answer_points, v_newly
    from public.attempt_answers a
    left join public.scored_questions s on s.player = v_player.id and s.question_id = a.question_id
   where a.attempt = v_attempt.id;
  v_passed := zentorra.passed(v_correct, v_rules);
  v_stars := case when v_passed then zentorra.stars_for(v_correct, v_rules) else 0 end;
  v_old_stars := coalesce((select s.stars from public.stage_stars s
                            where s.player = v_player.id and s.section = v_attempt.section
                              and s.stage = v_attempt.stage), 0);
  v_bonus := zentorra.stage_bonus(v_old_stars, v_stars, v_rules);

  insert into public.scored_questions (player, question_id)
  select v_player.id, e from pg_catalog.jsonb_array_elements_text(v_newly) e
  on conflict do nothing;
  if v_passed then
    insert into public.stage_stars (player, section, stage, stars)
    values (v_player.id, v_attempt.section, v_attempt.stage, v_stars)
    on conflict (player, section, stage)
      do update set stars = greatest(public.stage_stars.stars, excluded.stars);
  end if;
  -- Held within the column's range, as the game holds its own total.
  v_points := least(greatest(0, v_player.points::bigint + v_answer_points + v_bonus), 2147483647)::integer;
  update public.players set points = v_points where id = v_player.id;

  v_summary := pg_catalog.jsonb_build_object(
    'attempt_id', v_attempt.id::text, 'section_id', v_attempt.section, 'stage', v_attempt.stage,
    'correct', v_correct, 'wrong', v_answered - v_correct, 'passed', v_passed, 'stars', v_stars,
    'old_stars', v_old_stars, 'answer_points', v_answer_points, 'stage_bonus', v_bonus,
    'total_points', v_answer_points + v_bonus, 'newly_scored', v_newly,
    'hints_used', v_attempt.hints_used, 'points_now', v_points);
  update public.attempts set summary = v_summary, finished_at = pg_catalog.now()
   where id = v_attempt.id;
  return v_summary;
end
$$;

create function public.buy_hint(p_purchase text) returns jsonb
language plpgsql volatile security definer
set search_path = ''
as $$
declare
  v_player public.players := zentorra.lock_player(zentorra.current_player());
  v_price integer := greatest(zentorra.rule_int('hint_price', 15), 0);
begin
  if p_purchase is null or pg_catalog.char_length(p_purchase) not between 1 and 64 then
    raise exception 'bad_purchase';
  end if;
  -- A purchase id already applied buys nothing more; the answer is the current totals.
  if not exists (select 1 from public.purchases p
                  where p.player = v_player.id and p.purchase_id = p_purchase) then
    if v_player.points < v_price then
      raise exception 'not_enough_points';
    end if;
    insert into public.purchases (player, purchase_id, price)
    values (v_player.id, p_purchase, v_price);
    update public.players set points = points - v_price, hints = hints + 1
     where id = v_player.id
    returning * into v_player;
  end if;
  return pg_catalog.jsonb_build_object('points', v_player.points, 'hints', v_player.hints);
end
$$;

create function public.use_hint(p_attempt text, p_question text, p_step integer, p_lang text,
                                p_state jsonb)
returns jsonb
language plpgsql volatile security definer
set search_path = ''
as $$
declare
  v_player public.players := zentorra.lock_player(zentorra.current_player());
  v_attempt public.attempts := zentorra.lock_attempt(v_player.id, p_attempt);
  v_data jsonb;
  v_hint jsonb;
begin
  if v_attempt.finished_at is not null
     or p_question is distinct from v_attempt.question_ids[v_attempt.current_index + 1] then
    raise exception 'not_current_question';
  end if;
  -- A request repeated for the same step is answered again without a second charge.
  select h.data into v_hint from public.attempt_hints h
   where h.attempt = v_attempt.id and h.question_id = p_question and h.step = coalesce(p_step, 0);
  if found then
    return v_hint;
  end if;
  if v_player.hints < 1 then
    raise exception 'no_hints';
  end if;
  select q.data into v_data from public.questions q where q.id = p_question;
  v_hint := zentorra.hint_for(v_data, p_state, coalesce(p_lang, 'en'));
  if v_hint = '{}'::jsonb then
    -- Nothing left to reveal: nothing is charged.
    raise exception 'nothing_to_reveal';
  end if;
  update public.players set hints = hints - 1 where id = v_player.id;
  update public.attempts set hints_used = hints_used + 1 where id = v_attempt.id;
  insert into public.attempt_hints (attempt, question_id, step, data)
  values (v_attempt.id, p_question, coalesce(p_step, 0), v_hint);
  return v_hint;
end
$$;

create function public.delete_my_data() returns void
language plpgsql volatile security definer
set search_path = ''
as $$
begin
  -- Every table of the game hangs off the auth user, so this one row takes all of them along.
  delete from auth.users where id = zentorra.current_player();
end
$$;

revoke execute on function public.get_profile(), public.ensure_player(text, text),
  public.set_companion(text), public.start_round(text, integer),
  public.submit_answer(text, text, jsonb, double precision, text), public.finish_round(text),
  public.buy_hint(text), public.use_hint(text, text, integer, text, jsonb),
  public.delete_my_data() from public, anon;
grant execute on function public.get_profile(), public.ensure_player(text, text),
  public.set_companion(text), public.start_round(text, integer),
  public.submit_answer(text, text, jsonb, double precision, text), public.finish_round(text),
  public.buy_hint(text), public.use_hint(text, text, integer, text, jsonb),
  public.delete_my_data() to authenticated;
revoke execute on all functions in schema zentorra from public;
